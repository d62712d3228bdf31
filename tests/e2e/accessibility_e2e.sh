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
source "$here/../harness/waylandsession.sh"
source "$here/../harness/accessibility.sh"
LoadGeometry "$exe"
StartAccessibilityBus
UseRuntimeDir
case $display in
x11)
    StartXSession
    StartApp "$exe"
    ;;
wayland)
    StartWaylandSession
    QT_QPA_PLATFORM=wayland StartApp "$exe"
    ;;
*) Fail "no display named $display" ;;
esac
# Debian's pyatspi is for the system's Python, whatever else comes first on the PATH.
/usr/bin/python3 "$here/accessible_play.py" || Fail "the accessible tree failed"
kill -0 "$APP_PID" 2>/dev/null || Fail "$TITLE ended"
SanitizersQuiet
