#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The real executable in a sway session at scale 2, with an X display beside it as XWayland
# would give: there the game runs on Wayland itself, so that it draws at twice the pixels and
# shows the start picture's 2x variant exactly, not a 1x window that the compositor doubles.
set -euo pipefail
exe=$(realpath "$1")
assets=$(realpath "$2")
source "$(dirname "$0")/../harness/desktopsession.sh"
LoadGeometry "$exe"
StartXServer
UseRuntimeDir
StartSway 2
export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway
StartApp "$exe"
! xdotool search --name "^$TITLE\$" >/dev/null || Fail "the window is on X11, not on Wayland"

# Where the start picture is transparent, the controls beside and the frame show, so only its
# opaque pixels are compared.
FindClientArea
read -r left top width height <<<"$START_PICTURE_RECT"
Crop "$SHOT" "$((width * 2))x$((height * 2))+$((CLIENT_X + left * 2))+$((CLIENT_Y + top * 2))" \
    "$XSESSION_DIR/picture.png"
# The asset laid over the screen's own pixels: what the screen shows if the picture is exact.
Overlay "$XSESSION_DIR/picture.png" "$assets/start@2x.gif" "$XSESSION_DIR/expected.png"
SameImages "$XSESSION_DIR/picture.png" "$XSESSION_DIR/expected.png" ||
    Fail "the start picture on the screen differs from start@2x.gif in $DIFFERING_PIXELS pixels"
TerminateApp
AppSaidNothing
echo "scaled Wayland end-to-end: all checks passed"
