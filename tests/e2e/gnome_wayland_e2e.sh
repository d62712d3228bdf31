#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The real executable in a GNOME Shell Wayland session with no X display: it runs on Wayland,
# prints nothing, and its window comes to show active, where the Shell placed it. Qt 6.4 may
# acknowledge the Shell's activating configure without committing a frame for it; the window
# then stays at the top left with an inactive title bar, however long one waits, until the game
# repaints on its own. That race is lost in only some starts, so the game starts several times.
set -euo pipefail
exe=$(realpath "$1")
source "$(dirname "$0")/../harness/desktopsession.sh"
LoadGeometry "$exe"
StartGnomeShellOnWayland

# Qt's own title bar, above the client area, writes the title in black only when the window
# is active; between the icon at its left and the buttons at its right there is nothing else.
TitleActive() {
    ClientAreaShown || return 1
    FindClientArea
    HasInk "$SHOT" "100x20+$((CLIENT_X + 112))+$((CLIENT_Y - 25))"
}
starts=20
for ((start = 1; start <= starts; start++)); do
    StartApp "$exe"
    WaitFor TitleActive ||
        Fail "start $start: the window never showed active, at $(BackgroundArea "$SHOT"): its frame was not committed"
    TerminateApp
    AppSaidNothing "(start $start)"
    WaitFor ClientAreaGone || Fail "start $start: the window stayed on the screen"
done
echo "GNOME Shell on Wayland end-to-end: all checks passed in $starts starts"
