#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The board's digits are drawn as the user set the fonts' rendering, wherever Qt itself takes
# that setting: fontconfig's antialiasing and hinting under any desktop, and Xft.rgba from the X
# resources in GNOME's environment. (Qt takes no other Xft resource, and none outside GNOME,
# Unity and XFCE, for any of its windows.) The game forces no rendering of its own, so each
# setting changes the digits' pixels.
set -euo pipefail
exe=$1
source "$(dirname "$0")/../harness/xsession.sh"
LoadGeometry "$exe"
StartXSession

# The board as the game draws it with the environment given, into the session's file $1.png.
BoardDrawn() {
    local name=$1
    shift
    StartApp env "$@" "$exe"
    Screenshot "$XSESSION_DIR/$name-screen.png"
    CloseApp
    Crop "$XSESSION_DIR/$name-screen.png" "$(BoardBox)" "$XSESSION_DIR/$name.png"
}
# Fails unless the boards $1 and $2 differ, as the setting $3 does.
Differ() {
    ! SameImages "$XSESSION_DIR/$1.png" "$XSESSION_DIR/$2.png" ||
        Fail "the board's digits ignore $3"
}

# The system's configuration, with one setting of the user's after it.
FontConfig() {
    cat >"$XSESSION_DIR/$1.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="font">$2</match>
</fontconfig>
CONF
    echo "FONTCONFIG_FILE=$XSESSION_DIR/$1.conf"
}
BoardDrawn plain
BoardDrawn no-antialias "$(FontConfig no-antialias \
    '<edit name="antialias" mode="assign"><bool>false</bool></edit>')"
Differ plain no-antialias "fontconfig's antialias set to false"
BoardDrawn no-hinting "$(FontConfig no-hinting \
    '<edit name="hintstyle" mode="assign"><const>hintnone</const></edit>')"
Differ plain no-hinting "fontconfig's hintstyle set to hintnone"

# GNOME's settings daemon writes its rendering into the X resources, which Qt reads as it starts.
gnome=(XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=x11)
BoardDrawn gnome "${gnome[@]}"
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'Xft.rgba:\trgb\n'
BoardDrawn gnome-rgb "${gnome[@]}"
Differ gnome gnome-rgb "Xft.rgba set to rgb in GNOME's environment"
echo "font settings end-to-end: all checks passed"
