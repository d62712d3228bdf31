#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Another client destroying the window ends the game as closing it does: status 0, and no
# process left running without a window.
set -euo pipefail
exe=$1
source "$(dirname "$0")/../harness/xsession.sh"
StartXSessionWithApp "$exe"
xdotool windowclose "$APP_WINDOW"
AppEnds 0
# Nothing may be asked of the window once it is gone.
! grep -q 'XCB error' "$XSESSION_DIR/app.log" || Fail "$TITLE asked for the window once it was gone"
echo "destroyed window: all checks passed"
