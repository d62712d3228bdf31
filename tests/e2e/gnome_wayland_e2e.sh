#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The real executable in a GNOME Shell Wayland session with no X display: it runs on Wayland,
# prints nothing, and its window comes to show active, where the Shell placed it. Qt 6.4 may
# acknowledge the Shell's activating configure without committing a frame for it; the window
# then stays at the top left with an inactive title bar, however long one waits, until the game
# repaints on its own.
set -euo pipefail
exe=$(realpath "$1")
source "$(dirname "$0")/../../tools/lib/desktopsession.sh"
StartGnomeShellOnWayland
StartAppUntilShown "$exe" 1 ShellScreenshot "$SHELL_LOG"

# Qt's own title bar, above the client area, writes the title in black only when the window
# is active; between the icon at its left and the buttons at its right there is nothing else.
TitleActive() {
    Shown || return 1
    local x0 y0
    IFS=+ read -r _ x0 y0 <<<"$(CyanArea "$SHOT")"
    HasInk "$SHOT" "100x20+$((x0 + 112))+$((y0 - 25))"
}
WaitFor 300 TitleActive ||
    FailWithLog "$SHELL_LOG" "the window never showed active, at $(CyanArea "$SHOT"): its frame was not committed"
StopShownApp
echo "GNOME Shell on Wayland end-to-end: all checks passed"
