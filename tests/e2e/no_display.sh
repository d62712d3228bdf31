#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Without a display the game says so and ends with status 1: no abort, no core dump.
set -euo pipefail
exe=$1
for display in "" ":4711"; do
    status=0
    message=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$display" "$exe" 2>&1) || status=$?
    [ "$status" -eq 1 ] || { echo "FAIL: status $status with DISPLAY='$display'" >&2; exit 1; }
    [ "$message" = "Mavrilo needs a graphical display, and none could be reached." ] ||
        { echo "FAIL: message '$message' with DISPLAY='$display'" >&2; exit 1; }
done
echo "no display: all checks passed"
