#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The real executable in a real X server under openbox: its frame, place, icon and hints, a
# resize that changes nothing, keys that do nothing, a move, a deal, and closing.
set -euo pipefail
exe=$1
source "$(dirname "$0")/../harness/xsession.sh"
StartXSessionWithApp "$exe"
shots=$XSESSION_DIR

# Where the client area is on the screen.
info=$(xwininfo -id "$APP_WINDOW")
grep -q "Absolute upper-left X:  $CLIENT_LEFT\$" <<<"$info" || Fail "client area not at x $CLIENT_LEFT: $info"
grep -q "Absolute upper-left Y:  $CLIENT_TOP\$" <<<"$info" || Fail "client area not at y $CLIENT_TOP: $info"
grep -q "Width: $CLIENT_WIDTH\$" <<<"$info" || Fail "client area not $CLIENT_WIDTH wide: $info"
grep -q "Height: $CLIENT_HEIGHT\$" <<<"$info" || Fail "client area not $CLIENT_HEIGHT high: $info"

props=$(xprop -id "$APP_WINDOW")
grep -q "^WM_NAME(.*) = \"$TITLE\"\$" <<<"$props" || Fail "title is not $TITLE"
# openbox's Alt+Tab leaves out a window in the skip-taskbar state, and it has no task list.
! grep -q '_NET_WM_STATE_SKIP_TASKBAR' <<<"$props" || Fail "skip-taskbar state under openbox"
grep -q 'Icon (32 x 32)' <<<"$props" || Fail "no 32 x 32 icon"
grep -q "program specified minimum size: $CLIENT_WIDTH by $CLIENT_HEIGHT" <<<"$props" || Fail "no fixed minimum size"
grep -q "program specified maximum size: $CLIENT_WIDTH by $CLIENT_HEIGHT" <<<"$props" || Fail "no fixed maximum size"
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

# Asking for another size changes nothing. openbox handles its requests in order, so once it has
# put the window above the others, asked for after the resize, it has answered the resize too.
xdotool windowsize "$APP_WINDOW" 500 500
wmctrl -i -r "$APP_WINDOW" -b add,above
Above() { xprop -id "$APP_WINDOW" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
WaitFor Above || Fail "openbox never put the window above the others"
xwininfo -id "$APP_WINDOW" | grep -q "Width: $CLIENT_WIDTH\$" || Fail "the window was resized"
wmctrl -i -r "$APP_WINDOW" -b remove,above

Screenshot "$shots/start.png"
[ "$(PixelAt "$shots/start.png" "$(ScreenX 5)" "$(ScreenY 5)")" = "$BACKGROUND" ] ||
    Fail "background is not $BACKGROUND"
[ "$(PixelAt "$shots/start.png" "$(ScreenX $BlankCellX)" "$(ScreenY $BlankCellY)")" = "$CELL_COLOUR" ] ||
    Fail "cell $BLANK_CELL is not $CELL_COLOUR"
cell12=$(CellBox 12 2)
cell16=$(CellBox 16 2)
HasInk "$shots/start.png" "$cell12" || Fail "cell 12 shows no tile at start"
! HasInk "$shots/start.png" "$cell16" || Fail "cell 16 is not blank at start"

# Keys do nothing: the game handles its events in order, so once the click after them has slid
# tile 12 into the blank cell 16, they have been handled, and every other cell and the clock
# look as they did.
xdotool key --window "$APP_WINDOW" Escape Return space Tab Down
Moved() { HasInk "$1" "$cell16" && ! HasInk "$1" "$cell12"; }
ClickCell 12
ScreenShows "$shots/moved.png" Moved || Fail "tile 12 did not slide into cell 16"
kill -0 "$APP_PID" 2>/dev/null || Fail "a key closed the window"
Unchanged() {
    Crop "$shots/start.png" "$1" "$shots/unchanged-start.png"
    Crop "$shots/moved.png" "$1" "$shots/unchanged-moved.png"
    SameImages "$shots/unchanged-start.png" "$shots/unchanged-moved.png"
}
for k in 1 2 3 4 5 6 7 8 9 10 11 13 14 15; do
    Unchanged "$(CellBox "$k")" || Fail "after the keys and a click on tile 12, cell $k changed"
done
Unchanged "$(SecondsBox)" || Fail "after the keys and a click on tile 12, the clock changed"

# A click on the start picture deals and starts the clock.
Crop "$shots/moved.png" "$(SecondsBox)" "$shots/seconds-before.png"
ClickAt $StartPictureX $StartPictureY
AwaitTick "$shots/seconds-before.png" "$shots/seconds-after.png" || Fail "after a deal the clock does not run"
Screenshot "$shots/dealt.png"
! HasInk "$shots/dealt.png" "$cell16" || Fail "after a deal cell 16 is not blank"

CloseApp

# At twice the scale the window has twice the pixels.
QT_SCALE_FACTOR=2 StartApp "$exe"
info=$(xwininfo -id "$APP_WINDOW")
grep -q "Width: $((CLIENT_WIDTH * 2))\$" <<<"$info" && grep -q "Height: $((CLIENT_HEIGHT * 2))\$" <<<"$info" ||
    Fail "at scale factor 2 the window is not $(ClientSize 2): $info"
CloseApp
echo "window end-to-end: all checks passed"
