#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Another client destroying the window ends the game as closing it does: status 0, and no
# process left running without a window.
set -euo pipefail
exe=$1
source "$(dirname "$0")/../../tools/lib/xsession.sh"
StartXSession
StartApp "$exe"
xdotool windowclose "$APP_WINDOW"
status=0
timeout 30 tail --pid="$APP_PID" -f /dev/null || Fail "Mavrilo lives on without its window"
wait "$APP_PID" || status=$?
[ "$status" -eq 0 ] || Fail "Mavrilo ended with status $status: $(cat "$XSESSION_DIR/app.log")"
# Nothing may be asked of the window once it is gone, and no sanitizer may report.
! grep -qE 'XCB error|AddressSanitizer|LeakSanitizer|runtime error' "$XSESSION_DIR/app.log" ||
    Fail "Mavrilo reported: $(cat "$XSESSION_DIR/app.log")"
echo "destroyed window: all checks passed"
