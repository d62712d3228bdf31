#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The real executable in a sway session at scale 2, with an X display beside it as XWayland
# would give: there the game runs on Wayland itself, so that it draws at twice the pixels and
# shows the start picture's 2x variant exactly, not a 1x window that the compositor doubles.
set -euo pipefail
exe=$(realpath "$1")
assets=$(realpath "$2")
source "$(dirname "$0")/../../tools/lib/desktopsession.sh"
StartXServer
UseRuntimeDir
StartSway 2
export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway
StartAppUntilShown "$exe" 2 grim "$SWAY_LOG"
! xdotool search --name '^Mavrilo$' >/dev/null || Fail "the window is on X11, not on Wayland"

# Where the start picture is transparent, the controls beside and the frame show, so only its
# opaque pixels are compared.
IFS=+ read -r _ x0 y0 <<<"$(CyanArea "$SHOT")"
read -r left top width height <<<"$START_PICTURE_RECT"
Crop "$SHOT" "$((width * 2))x$((height * 2))+$((x0 + left * 2))+$((y0 + top * 2))" "$XSESSION_DIR/picture.png"
# The asset laid over the screen's own pixels: what the screen shows if the picture is exact.
"$CONVERT" "$XSESSION_DIR/picture.png" "$assets/start@2x.gif" -composite "$XSESSION_DIR/expected.png"
differing=$(DifferingPixels "$XSESSION_DIR/picture.png" "$XSESSION_DIR/expected.png")
[ "${differing%% *}" = 0 ] ||
    Fail "the start picture on the screen differs from start@2x.gif in $differing pixels"
StopShownApp
echo "scaled Wayland end-to-end: all checks passed"
