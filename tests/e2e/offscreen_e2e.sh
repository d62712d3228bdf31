#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Headless, on Qt's offscreen platform, the game starts, shows its window and waits for events
# like anywhere else, with no display at all and nothing to say; SIGTERM ends it. A probe
# plugin (PLUGIN_DIR/generic) reports the windows shown once the event loop runs.
# Usage: offscreen_e2e.sh EXECUTABLE PLUGIN_DIR
set -euo pipefail
exe=$1
plugins=$2
scratch=$(mktemp -d)
trap 'kill "$app" 2>/dev/null || true; rm -rf "$scratch"' EXIT
Fail() {
    echo "FAIL: $*" >&2
    exit 1
}
mkdir -m 0700 "$scratch/runtime"

env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" \
    QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=mavrilo-ready-probe \
    MAVRILO_READY_FILE="$scratch/ready" "$exe" >"$scratch/stdout" 2>"$scratch/stderr" &
app=$!
# Waits as long as a loaded machine may need, but no longer than the game lives.
for ((i = 0; i < 600; i++)); do
    [ ! -e "$scratch/ready" ] || break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app" 2>/dev/null || {
    status=0
    wait "$app" || status=$?
    Fail "Mavrilo ended with status $status: $(cat "$scratch/stderr")"
}
[ -e "$scratch/ready" ] || Fail "Mavrilo never reached its event loop"
[ "$(cat "$scratch/ready")" = "Mavrilo 325x400" ] ||
    Fail "in its event loop, Mavrilo shows not just its 325 x 400 window: $(cat "$scratch/ready")"
kill -TERM "$app"
status=0
wait "$app" || status=$?
[ "$status" -eq 143 ] || Fail "after SIGTERM the status is $status, not 143"
[ ! -s "$scratch/stderr" ] || Fail "Mavrilo wrote to stderr: $(cat "$scratch/stderr")"
[ ! -s "$scratch/stdout" ] || Fail "Mavrilo wrote to stdout: $(cat "$scratch/stdout")"
echo "offscreen end-to-end: all checks passed"
