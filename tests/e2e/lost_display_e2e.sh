#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The X server going away under the running game ends it as every other failure to reach a
# display does: status 1 and one line of the game's own, naming the display, in place of Qt's
# and the X library's accounts. No sanitizer report follows it.
set -euo pipefail
exe=$1
source "$(dirname "$0")/../harness/xsession.sh"
StartXSessionWithApp "$exe"
display=$DISPLAY
# The X server is the session's first process.
kill "${XSESSION_PIDS[0]}"
AppEnds 1
log=$XSESSION_DIR/app.log
[ "$(wc -l <"$log")" -eq 1 ] && grep -q "^$TITLE .*$display[^0-9.]" "$log" ||
    Fail "$TITLE did not end with one line of its own naming $display"
echo "lost display end-to-end: all checks passed"
