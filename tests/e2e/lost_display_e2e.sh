#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The X server going away under the running game ends it as every other failure to reach a
# display does: status 1 and one line of the game's own, naming the display, in place of Qt's
# and the X library's accounts. No sanitizer report follows it.
set -euo pipefail
exe=$1
source "$(dirname "$0")/../../tools/lib/xsession.sh"
StartXSession
StartApp "$exe"
display=$DISPLAY
# The X server is the session's first process.
kill "${XSESSION_PIDS[0]}"
status=0
timeout 30 tail --pid="$APP_PID" -f /dev/null || Fail "Mavrilo lives on without its display"
wait "$APP_PID" || status=$?
log=$XSESSION_DIR/app.log
[ "$status" -eq 1 ] || Fail "Mavrilo ended with status $status, not 1: $(cat "$log")"
[ "$(wc -l <"$log")" -eq 1 ] && grep -q "^Mavrilo .*$display[^0-9.]" "$log" ||
    Fail "Mavrilo did not end with one line of its own naming $display: $(cat "$log")"
echo "lost display end-to-end: all checks passed"
