#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Of what Qt says while the game starts, only the platform's start is kept back: a warning
# raised there is dropped once the platform is up, one raised while the window is made reaches
# stderr, as a sanitizer's report would. A probe plugin (PLUGIN_DIR/generic) raises both, on
# Qt's offscreen platform, and ends the game once its event loop runs.
# Usage: start_messages_e2e.sh EXECUTABLE PLUGIN_DIR
set -euo pipefail
exe=$1
plugins=$2
source "$(dirname "$0")/../harness/fail.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
HARNESS_LOGS=$scratch
mkdir -m 0700 "$scratch/runtime"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_DEBUG_PLUGINS -u QT_LOGGING_RULES \
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" QT_PLUGIN_PATH="$plugins" \
    QT_QPA_GENERIC_PLUGINS=mavrilo-start-message-probe timeout "$WAIT_SECONDS" "$exe" 2>"$scratch/stderr.log" ||
    status=$?
[ "$status" -eq 0 ] || Fail "the game ended with status $status"
grep -qx 'start message probe: raised while the window is made' "$scratch/stderr.log" ||
    Fail "a warning raised while the window is made never reached stderr"
! grep -q 'raised while the platform starts' "$scratch/stderr.log" ||
    Fail "the platform's own start reached stderr"
echo "start messages end-to-end: all checks passed"
