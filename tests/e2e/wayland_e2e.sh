#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The real executable in a Wayland session without a usable X display (none, one no server
# serves, one whose server refuses it): it chooses Wayland by itself, says nothing, shows the
# solved board in its colours, and SIGTERM ends it. With an X display as well, it chooses X11,
# or the first entry of QT_QPA_PLATFORM that can work.
set -euo pipefail
exe=$1
source "$(dirname "$0")/../harness/waylandsession.sh"
LoadGeometry "$exe"
StartWaylandSession

# Checks the last screenshot of a fresh window: its client area, colours and solved board, in
# the cells' places from the client area's corner, wherever the compositor put it.
CheckBoard() {
    FindClientArea
    [ "$(PixelAt "$SHOT" $((CLIENT_X + 5)) $((CLIENT_Y + 5)))" = "$BACKGROUND" ] ||
        Fail "background is not $BACKGROUND"
    [ "$(PixelAt "$SHOT" $((CLIENT_X + BlankCellX)) $((CLIENT_Y + BlankCellY)))" = "$CELL_COLOUR" ] ||
        Fail "cell $BLANK_CELL is not $CELL_COLOUR"
    local k cell
    for k in $(seq 1 16); do
        cell=$(CellBoxAt "$k" 2 "$CLIENT_X" "$CLIENT_Y")
        if [ "$k" -ne "$BLANK_CELL" ]; then
            HasInk "$SHOT" "$cell" || Fail "cell $k shows no tile"
        else
            ! HasInk "$SHOT" "$cell" || Fail "cell $k is not blank"
        fi
    done
}

# Each case: its name, then the environment under which the game must choose Wayland by itself.
ShowsOnWayland() {
    local name=$1
    shift
    StartApp env "$@" "$exe"
    CheckBoard
    TerminateApp
    AppSaidNothing "($name)"
    # The next run must not find this window still on the screen.
    WaitFor ClientAreaGone || Fail "$name: the window stayed on the screen after SIGTERM"
}

StartLockedXServer
ShowsOnWayland "no X display" -u DISPLAY
ShowsOnWayland "a display no server serves" DISPLAY="$(UnservedDisplay)"
ShowsOnWayland "an X server that refuses us" DISPLAY="$LOCKED_DISPLAY" \
    XAUTHORITY="$XSESSION_DIR/no-cookies"
ShowsOnWayland "QT_QPA_PLATFORM=xcb;wayland and no X display" -u DISPLAY \
    "QT_QPA_PLATFORM=xcb;wayland"

# Where X11 can be reached as well, the game prefers it, unless QT_QPA_PLATFORM says otherwise.
StartXSession
StartApp "$exe"
SCREENSHOT=WaylandScreenshot ClientAreaGone || Fail "with both displays there the window is on Wayland"
CloseApp
UseScreenshots WaylandScreenshot
QT_QPA_PLATFORM=wayland StartApp "$exe"
! xdotool search --name "^$TITLE\$" >/dev/null || Fail "with QT_QPA_PLATFORM=wayland the window is on X11"
TerminateApp
WaitFor ClientAreaGone || Fail "the window stayed on the screen after SIGTERM"
# A list takes its first entry that works: X11 here, with the compositor gone.
APP_SHOWN=XWindowShown
WAYLAND_DISPLAY=gone QT_QPA_PLATFORM="wayland;xcb" StartApp "$exe"
CloseApp
AppSaidNothing "with QT_QPA_PLATFORM=wayland;xcb"
echo "Wayland end-to-end: all checks passed"
