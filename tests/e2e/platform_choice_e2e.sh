#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Which platform the real executable starts on, for every kind of session it may meet: what the
# session says of itself (XDG_SESSION_TYPE, XDG_CURRENT_DESKTOP), which displays answer (an X
# server under openbox, one that refuses us, a weston compositor, a Wayland socket that is gone)
# and QT_QPA_PLATFORM. Every start shows the window and prints nothing.
set -euo pipefail
exe=$(realpath "$1")
plugins=$2
source "$(dirname "$0")/../harness/waylandsession.sh"
LoadGeometry "$exe"
StartWaylandSession
StartXSession
live=$DISPLAY
StartLockedXServer
compositor=$WAYLAND_DISPLAY
UseOffscreen "$plugins"

# Starts the game under the environment given, which holds no display of any kind but the
# variables given, waits until its event loop runs, and sets PLATFORM to the one it started on.
PlatformUnder() {
    local dir=$1
    shift
    MAVRILO_READY_FILE=$dir/ready
    StartApp env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XAUTHORITY \
        -u XDG_SESSION_TYPE -u XDG_CURRENT_DESKTOP MAVRILO_PLATFORM_FILE="$dir/platform" "$@" "$exe"
    [ "$(ProbeReport)" = "$TITLE $(ClientSize)" ] ||
        Fail "$(cat "$dir/case"): the windows shown are not just $TITLE's: $(ProbeReport)"
    TerminateApp
    AppSaidNothing "($(cat "$dir/case"))"
    PLATFORM=$(cat "$dir/platform")
}

# session type | desktop | X display | Wayland display | QT_QPA_PLATFORM | platform
# The X display is none, live or refusing (its server admits no one); the Wayland display is
# none, live or gone (named, but nothing listens).
table="
wayland | KDE                 | live     | live | | wayland
wayland | sway                | live     | live | | wayland
wayland |                     | live     | live | | wayland
wayland | GNOME               | live     | live | | xcb
wayland | ubuntu:GNOME        | live     | live | | xcb
wayland | GNOME-Classic:GNOME | live     | live | | xcb
wayland | GNOME               | none     | live | | wayland
wayland | GNOME               | refusing | live | | wayland
wayland | KDE                 | refusing | live | | wayland
wayland | KDE                 | live     | gone | | xcb
wayland | KDE                 | live     | none | | xcb
wayland | sway                | none     | live | | wayland
x11     | KDE                 | live     | live | | xcb
x11     | GNOME               | live     | live | | xcb
x11     | KDE                 | none     | live | | wayland
x11     | KDE                 | refusing | live | | wayland
        |                     | live     | live | | xcb
        |                     | none     | live | | wayland
        |                     | refusing | live | | wayland
        |                     | live     | gone | | xcb
tty     |                     | live     | live | | xcb
wayland | KDE                 | live     | live | xcb         | xcb
wayland | GNOME               | live     | live | wayland     | wayland
x11     | KDE                 | live     | live | wayland     | wayland
x11     | KDE                 | live     | live | wayland;xcb | wayland
wayland | KDE                 | live     | gone | wayland;xcb | xcb
wayland | KDE                 | none     | live | xcb;wayland | wayland
"
cases=0
while IFS='|' read -r type desktop display wayland qpa expected; do
    Trim() { sed 's/^ *//; s/ *$//' <<<"$1"; }
    type=$(Trim "$type") desktop=$(Trim "$desktop") display=$(Trim "$display")
    wayland=$(Trim "$wayland") qpa=$(Trim "$qpa") expected=$(Trim "$expected")
    [ -n "$expected" ] || continue
    cases=$((cases + 1))
    dir=$XSESSION_DIR/choice-$cases
    mkdir "$dir"
    echo "XDG_SESSION_TYPE='$type' XDG_CURRENT_DESKTOP='$desktop' X $display, Wayland $wayland," \
        "QT_QPA_PLATFORM='$qpa'" >"$dir/case"
    vars=()
    [ -z "$type" ] || vars+=(XDG_SESSION_TYPE="$type")
    [ -z "$desktop" ] || vars+=(XDG_CURRENT_DESKTOP="$desktop")
    [ -z "$qpa" ] || vars+=(QT_QPA_PLATFORM="$qpa")
    case $display in
    live) vars+=(DISPLAY="$live") ;;
    refusing) vars+=(DISPLAY="$LOCKED_DISPLAY" XAUTHORITY="$XSESSION_DIR/no-cookies") ;;
    esac
    case $wayland in
    live) vars+=(WAYLAND_DISPLAY="$compositor") ;;
    gone) vars+=(WAYLAND_DISPLAY=gone) ;;
    esac
    PlatformUnder "$dir" "${vars[@]}"
    [ "$PLATFORM" = "$expected" ] || Fail "$(cat "$dir/case"): started on $PLATFORM, not $expected"
done <<<"$table"
echo "platform choice: all $cases starts took the platform expected"
