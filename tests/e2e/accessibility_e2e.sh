#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The real executable read and played from outside through its accessible tree, as a screen
# reader would, on a private accessibility bus: on X11 under openbox ($2 = x11) or on Wayland
# under weston ($2 = wayland).
set -euo pipefail
exe=$1
display=$2
here=$(dirname "$0")
source "$here/../../tools/lib/waylandsession.sh"
source "$here/../../tools/lib/accessibility.sh"
StartAccessibilityBus
UseRuntimeDir
case $display in
x11)
    StartXSession
    StartApp "$exe"
    ;;
wayland)
    StartWaylandSession
    QT_QPA_PLATFORM=wayland "$exe" >"$XSESSION_DIR/app.log" 2>&1 &
    APP_PID=$!
    XSESSION_PIDS+=("$APP_PID")
    ;;
*) Fail "no display named $display" ;;
esac
# Debian's pyatspi is for the system's Python, whatever else comes first on the PATH.
/usr/bin/python3 "$here/accessible_play.py" || Fail "the accessible tree failed (game's log: $(cat "$XSESSION_DIR/app.log"))"
kill -0 "$APP_PID" 2>/dev/null || Fail "Mavrilo ended: $(cat "$XSESSION_DIR/app.log")"
! grep -qE 'AddressSanitizer|LeakSanitizer|runtime error' "$XSESSION_DIR/app.log" ||
    Fail "a sanitizer reported: $(cat "$XSESSION_DIR/app.log")"
