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
source "$(dirname "$0")/../../tools/lib/waylandsession.sh"
StartWaylandSession
StartXSession
live=$DISPLAY
StartLockedXServer

# Starts the game under the environment given, which holds no display of any kind but the
# variables given, waits until its event loop runs, and prints the platform it started on.
PlatformUnder() {
    local dir=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XAUTHORITY -u XDG_SESSION_TYPE \
        -u XDG_CURRENT_DESKTOP XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" QT_PLUGIN_PATH="$plugins" \
        QT_QPA_GENERIC_PLUGINS=mavrilo-ready-probe MAVRILO_READY_FILE="$dir/ready" \
        MAVRILO_PLATFORM_FILE="$dir/platform" "$@" "$exe" >"$dir/stdout" 2>"$dir/stderr" &
    local app=$!
    XSESSION_PIDS+=("$app")
    local i
    for ((i = 0; i < 600; i++)); do
        [ ! -e "$dir/ready" ] || break
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    kill -TERM "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    [ -e "$dir/ready" ] || Fail "$(cat "$dir/case"): never reached its event loop: $(cat "$dir/stderr")"
    [ "$(cat "$dir/ready")" = "Mavrilo 325x400" ] ||
        Fail "$(cat "$dir/case"): the windows shown are not just Mavrilo's: $(cat "$dir/ready")"
    [ ! -s "$dir/stdout" ] || Fail "$(cat "$dir/case"): wrote to stdout: $(cat "$dir/stdout")"
    [ ! -s "$dir/stderr" ] || Fail "$(cat "$dir/case"): wrote to stderr: $(cat "$dir/stderr")"
    cat "$dir/platform"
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
    live) vars+=(WAYLAND_DISPLAY="$WAYLAND_DISPLAY") ;;
    gone) vars+=(WAYLAND_DISPLAY=gone) ;;
    esac
    platform=$(PlatformUnder "$dir" "${vars[@]}")
    [ "$platform" = "$expected" ] || Fail "$(cat "$dir/case"): started on $platform, not $expected"
done <<<"$table"
echo "platform choice: all $cases starts took the platform expected"
