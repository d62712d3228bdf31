#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Started with standard descriptors closed, and a warning to print (no runtime directory), the
# game still opens its window and plays: what it writes goes to /dev/null, not into the
# display's connection.
set -euo pipefail
exe=$1
source "$(dirname "$0")/../harness/xsession.sh"
LoadGeometry "$exe"
StartXSession
unset XDG_RUNTIME_DIR
# Tile 12 has slid into the blank cell 16.
Moved() {
    HasInk "$1" "$(CellBox 16 2)" && ! HasInk "$1" "$(CellBox 12 2)"
}
# Runs the game with the descriptors $1 closed.
WithClosed() {
    local descriptor
    for descriptor in $1; do eval "exec $descriptor>&-"; done
    exec "$exe"
}

for closed in "2" "0 1 2" "1"; do
    StartApp WithClosed "$closed"
    for descriptor in $closed; do
        [ "$(readlink "/proc/$APP_PID/fd/$descriptor")" = /dev/null ] ||
            Fail "descriptor $descriptor is $(readlink "/proc/$APP_PID/fd/$descriptor"), not /dev/null"
    done
    ClickCell 12
    ScreenShows "$XSESSION_DIR/moved.png" Moved || Fail "with $closed closed tile 12 did not slide"
    CloseApp
    # Off the tile, so that the next run's pointer really moves to it.
    xdotool mousemove 0 0
done
echo "closed descriptors: all checks passed"
