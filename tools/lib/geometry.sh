# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Where the window's parts are on the screen of the private X session. Meant to be sourced.
# Client pixels are the form's twips divided by 15; openbox puts the client area's top-left
# corner at CLIENT_LEFT, CLIENT_TOP on the screen.

CLIENT_LEFT=126
CLIENT_TOP=22
CLIENT_WIDTH=325
CLIENT_HEIGHT=400

# Cell k is in column (k - 1) % 4 and row (k - 1) / 4; cell 1's square starts at 40, 48.
CELL_PITCH=64
CELL_SIZE=49

# A point of the start picture, Image1, in client pixels.
StartPictureX=250
StartPictureY=357

# A point of cell 16, blank when the game starts, in client pixels.
BlankCellX=264
BlankCellY=272

# A client pixel's place on the screen.
ScreenX() { echo $((CLIENT_LEFT + $1)); }
ScreenY() { echo $((CLIENT_TOP + $1)); }

# ImageMagick's geometry, WxH+X+Y on the screen, of a rectangle given in client pixels as
# left, top, width and height.
ScreenBox() { echo "$3x$4+$(ScreenX "$1")+$(ScreenY "$2")"; }

# The top-left corner of cell k's square, in client pixels.
CellLeft() { echo $((40 + CELL_PITCH * (($1 - 1) % 4))); }
CellTop() { echo $((48 + CELL_PITCH * (($1 - 1) / 4))); }

# The centre of cell k, in client pixels.
CellX() { echo $(($(CellLeft "$1") + CELL_SIZE / 2)); }
CellY() { echo $(($(CellTop "$1") + CELL_SIZE / 2)); }

# Cell k's square on the screen, shrunk by $2 pixels on each side (none when not given).
CellBox() {
    local inset=${2:-0}
    ScreenBox $(($(CellLeft "$1") + inset)) $(($(CellTop "$1") + inset)) \
        $((CELL_SIZE - 2 * inset)) $((CELL_SIZE - 2 * inset))
}

# The seconds field, lbls, and the sixteen cells with a margin, on the screen.
SecondsBox() { ScreenBox 136 320 41 41; }
BoardBox() { ScreenBox 32 40 257 257; }
