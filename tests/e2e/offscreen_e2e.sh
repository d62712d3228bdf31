#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Headless, on Qt's offscreen platform, the game starts and waits for events like anywhere
# else, with no display at all and nothing to say; SIGTERM ends it.
set -euo pipefail
exe=$1
scratch=$(mktemp -d)
trap 'kill "$app" 2>/dev/null || true; rm -rf "$scratch"' EXIT
Fail() {
    echo "FAIL: $*" >&2
    exit 1
}
mkdir -m 0700 "$scratch/runtime"

env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" \
    "$exe" >"$scratch/stdout" 2>"$scratch/stderr" &
app=$!
# Asleep in poll is the event loop: the window is made and shown by then.
Waiting() { [[ $(cat "/proc/$app/wchan" 2>/dev/null) == *poll* ]]; }
for ((i = 0; i < 200; i++)); do
    kill -0 "$app" 2>/dev/null || break
    Waiting && break
    sleep 0.1
done
kill -0 "$app" 2>/dev/null || {
    status=0
    wait "$app" || status=$?
    Fail "Mavrilo ended with status $status: $(cat "$scratch/stderr")"
}
Waiting || Fail "Mavrilo never reached its event loop"
kill -TERM "$app"
status=0
wait "$app" || status=$?
[ "$status" -eq 143 ] || Fail "after SIGTERM the status is $status, not 143"
[ ! -s "$scratch/stderr" ] || Fail "Mavrilo wrote to stderr: $(cat "$scratch/stderr")"
[ ! -s "$scratch/stdout" ] || Fail "Mavrilo wrote to stdout: $(cat "$scratch/stdout")"
echo "offscreen end-to-end: all checks passed"
