# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Where the window's parts are on the screen of the private X session, and the title, colours
# and texts it shows. Meant to be sourced. The figures come from the layout table: the build
# writes them into geometry.sh beside the game, and LoadGeometry reads them. Client pixels are
# the form's twips divided by 15; openbox puts the client area's top-left corner where the game
# asks, at CLIENT_LEFT, CLIENT_TOP.

# Reads the geometry file $1, or the one of the build that made the executable $1, and names the
# points the scripts click and look at: the centre of the start picture, Image1, and of the cell
# that is blank when the game starts, in client pixels.
LoadGeometry() {
    local file=$1
    [ "${file##*/}" = geometry.sh ] || file="$(dirname "$1")/geometry.sh"
    [ -r "$file" ] || { echo "FAIL: no $file: the build writes it beside the game" >&2; exit 1; }
    source "$file"
    # The Python helpers read the texts from their environment.
    export TITLE START_PICTURE_NAME
    StartPictureX=$(CentreX $START_PICTURE_RECT)
    StartPictureY=$(CentreY $START_PICTURE_RECT)
    BlankCellX=$(CellX "$BLANK_CELL")
    BlankCellY=$(CellY "$BLANK_CELL")
}

# The client area's size at the scale $1 (1 when not given), as WxH.
ClientSize() { echo "$((CLIENT_WIDTH * ${1:-1}))x$((CLIENT_HEIGHT * ${1:-1}))"; }

# The centre of a rectangle given as left, top, width and height.
CentreX() { echo $(($1 + $3 / 2)); }
CentreY() { echo $(($2 + $4 / 2)); }

# A client pixel's place on the screen.
ScreenX() { echo $((CLIENT_LEFT + $1)); }
ScreenY() { echo $((CLIENT_TOP + $1)); }

# ImageMagick's geometry, WxH+X+Y on the screen, of a rectangle given in client pixels as
# left, top, width and height.
ScreenBox() { echo "$3x$4+$(ScreenX "$1")+$(ScreenY "$2")"; }

# Cell k's square, in client pixels, as left, top, width and height.
CellRect() { echo "${CELL_RECTS[$1 - 1]}"; }

# The centre of cell k, in client pixels.
CellX() { CentreX $(CellRect "$1"); }
CellY() { CentreY $(CellRect "$1"); }

# Cell k's square on the screen, shrunk by $2 pixels on each side (none when not given).
CellBox() {
    local inset=${2:-0} left top width height
    read -r left top width height <<<"$(CellRect "$1")"
    ScreenBox $((left + inset)) $((top + inset)) $((width - 2 * inset)) $((height - 2 * inset))
}

# The same, for a client area whose top-left corner is at $3, $4 of the screen rather than where
# the layout puts it, as a compositor may place it.
CellBoxAt() {
    local CLIENT_LEFT=$3 CLIENT_TOP=$4
    CellBox "$1" "$2"
}

# The seconds field, lbls, on the screen.
SecondsBox() { ScreenBox $SECONDS_RECT; }

# The sixteen cells with a margin of 8 pixels, on the screen.
BoardBox() {
    local left top right bottom width height
    read -r left top width height <<<"$(CellRect 1)"
    read -r right bottom width height <<<"$(CellRect ${#CELL_RECTS[@]})"
    ScreenBox $((left - 8)) $((top - 8)) $((right + width - left + 16)) $((bottom + height - top + 16))
}
