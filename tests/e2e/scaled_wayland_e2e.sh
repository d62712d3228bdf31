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
shot=$XSESSION_DIR/screen.png

"$exe" >"$XSESSION_DIR/app.log" 2>&1 &
app=$!
XSESSION_PIDS+=("$app")
# The client area, in the screenshot's device pixels.
Shown() { grim "$shot" && [[ $(CyanArea "$shot") == 650x800+* ]]; }
WaitFor 300 Shown || FailWithLog "$SWAY_LOG" \
    "no 650 x 800 window showed at scale 2 (cyan spans $(CyanArea "$shot")): $(cat "$XSESSION_DIR/app.log")"
! xdotool search --name '^Mavrilo$' >/dev/null || Fail "the window is on X11, not on Wayland"

# Image1 is 160 x 95 logical pixels at 168, 312 of the client area. Where the picture is
# transparent, the controls beside and the frame show, so only its opaque pixels are compared.
IFS=+ read -r _ x0 y0 <<<"$(CyanArea "$shot")"
Crop "$shot" "320x190+$((x0 + 336))+$((y0 + 624))" "$XSESSION_DIR/picture.png"
# The asset laid over the screen's own pixels: what the screen shows if the picture is exact.
"$CONVERT" "$XSESSION_DIR/picture.png" "$assets/start@2x.gif" -composite "$XSESSION_DIR/expected.png"
differing=$(DifferingPixels "$XSESSION_DIR/picture.png" "$XSESSION_DIR/expected.png")
[ "${differing%% *}" = 0 ] ||
    Fail "the start picture on the screen differs from start@2x.gif in $differing pixels"
kill -TERM "$app"
wait "$app" || true
[ ! -s "$XSESSION_DIR/app.log" ] || Fail "Mavrilo wrote: $(cat "$XSESSION_DIR/app.log")"
echo "scaled Wayland end-to-end: all checks passed"
