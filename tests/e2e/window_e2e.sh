#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The real executable in a real X server under openbox: its frame, place, icon and hints, a
# move, a deal, keys that do nothing, and closing.
set -euo pipefail
exe=$1
source "$(dirname "$0")/../../tools/lib/xsession.sh"
LoadGeometry "$exe"
StartXSession
StartApp "$exe"
shots=$XSESSION_DIR

# Where the client area is on the screen.
info=$(xwininfo -id "$APP_WINDOW")
grep -q "Absolute upper-left X:  $CLIENT_LEFT\$" <<<"$info" || Fail "client area not at x $CLIENT_LEFT: $info"
grep -q "Absolute upper-left Y:  $CLIENT_TOP\$" <<<"$info" || Fail "client area not at y $CLIENT_TOP: $info"
grep -q "Width: $CLIENT_WIDTH\$" <<<"$info" || Fail "client area not $CLIENT_WIDTH wide: $info"
grep -q "Height: $CLIENT_HEIGHT\$" <<<"$info" || Fail "client area not $CLIENT_HEIGHT high: $info"

props=$(xprop -id "$APP_WINDOW")
grep -q '^WM_NAME(.*) = "Mavrilo"$' <<<"$props" || Fail "title is not Mavrilo"
# openbox's Alt+Tab leaves out a window in the skip-taskbar state, and it has no task list.
! grep -q '_NET_WM_STATE_SKIP_TASKBAR' <<<"$props" || Fail "skip-taskbar state under openbox"
grep -q 'Icon (32 x 32)' <<<"$props" || Fail "no 32 x 32 icon"
grep -q 'program specified minimum size: 325 by 400' <<<"$props" || Fail "no fixed minimum size"
grep -q 'program specified maximum size: 325 by 400' <<<"$props" || Fail "no fixed maximum size"
read -r flags functions decorations < <(xprop -id "$APP_WINDOW" _MOTIF_WM_HINTS |
    sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3}')
(( (flags & 1) && (flags & 2) )) || Fail "Motif hints set no functions or decorations"
(( (functions & 0x1A) == 0 )) || Fail "Motif hints ask to resize, minimize or maximize: $functions"
(( (decorations & 0x64) == 0 )) || Fail "Motif hints ask for resize handles or buttons: $decorations"
actions=$(xprop -id "$APP_WINDOW" _NET_WM_ALLOWED_ACTIONS)
for action in _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT _NET_WM_ACTION_RESIZE; do
    ! grep -q "$action" <<<"$actions" || Fail "the window manager offers $action"
done
grep -q _NET_WM_ACTION_CLOSE <<<"$actions" || Fail "the window cannot be closed"

# Asking for another size changes nothing.
xdotool windowsize "$APP_WINDOW" 500 500
sleep 0.3
xwininfo -id "$APP_WINDOW" | grep -q "Width: $CLIENT_WIDTH\$" || Fail "the window was resized"

Screenshot "$shots/start.png"
[ "$(PixelAt "$shots/start.png" "$(ScreenX 5)" "$(ScreenY 5)")" = 00FFFF ] || Fail "background is not cyan"
[ "$(PixelAt "$shots/start.png" "$(ScreenX $BlankCellX)" "$(ScreenY $BlankCellY)")" = 80FF80 ] ||
    Fail "cell 16 is not light green"
cell12=$(CellBox 12 2)
cell16=$(CellBox 16 2)
HasInk "$shots/start.png" "$cell12" || Fail "cell 12 shows no tile at start"
! HasInk "$shots/start.png" "$cell16" || Fail "cell 16 is not blank at start"

# Keys do nothing.
xdotool key --window "$APP_WINDOW" Escape Return space Tab Down
sleep 0.3
kill -0 "$APP_PID" 2>/dev/null || Fail "a key closed the window"

# A click on tile 12 slides it into the blank cell 16.
Moved() { HasInk "$1" "$cell16" && ! HasInk "$1" "$cell12"; }
ClickCell 12
ScreenShows "$shots/moved.png" Moved || Fail "tile 12 did not slide into cell 16"

# A click on the start picture deals and starts the clock.
Crop "$shots/moved.png" "$(SecondsBox)" "$shots/seconds-before.png"
ClickAt $StartPictureX $StartPictureY
Ticked() {
    Crop "$1" "$(SecondsBox)" "$shots/seconds-after.png"
    local changed
    changed=$(DifferingPixels "$shots/seconds-before.png" "$shots/seconds-after.png")
    [ "${changed%% *}" -gt 0 ] && ! HasInk "$1" "$cell16"
}
ScreenShows "$shots/dealt.png" Ticked || Fail "after a deal cell 16 is not blank or the clock does not run"

CloseApp

# At twice the scale the window has twice the pixels.
QT_SCALE_FACTOR=2 StartApp "$exe"
info=$(xwininfo -id "$APP_WINDOW")
grep -q 'Width: 650$' <<<"$info" && grep -q 'Height: 800$' <<<"$info" ||
    Fail "at scale factor 2 the window is not 650 x 800: $info"
CloseApp
echo "window end-to-end: all checks passed"
