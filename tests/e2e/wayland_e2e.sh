#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The real executable in a Wayland session without a usable X display (none, one no server
# serves, one whose server refuses it): it chooses Wayland by itself, says nothing, shows the
# solved board in its colours, and SIGTERM ends it. With an X display as well, it chooses X11,
# or the first entry of QT_QPA_PLATFORM that can work.
set -euo pipefail
exe=$1
source "$(dirname "$0")/../../tools/lib/waylandsession.sh"
LoadGeometry "$exe"
StartWaylandSession
shot=$XSESSION_DIR/window.png

Shown() { WaylandScreenshot "$1" && [[ $(CyanArea "$1") == 325x400+* ]]; }
Gone() { WaylandScreenshot "$shot" && [[ $(CyanArea "$shot") != 325x400+* ]]; }

# Checks the screenshot $1 of a fresh window: its client area, colours and solved board.
CheckBoard() {
    local area
    area=$(CyanArea "$1")
    [[ $area == 325x400+* ]] || Fail "the client area is $area, not 325 x 400"
    local x0 y0
    IFS=+ read -r _ x0 y0 <<<"$area"
    [ "$(PixelAt "$1" $((x0 + 5)) $((y0 + 5)))" = 00FFFF ] || Fail "background is not cyan"
    [ "$(PixelAt "$1" $((x0 + 264)) $((y0 + 272)))" = 80FF80 ] || Fail "cell 16 is not light green"
    local k cell
    for k in $(seq 1 16); do
        cell="45x45+$((x0 + $(CellX "$k") - 22))+$((y0 + $(CellY "$k") - 22))"
        if [ "$k" -lt 16 ]; then
            HasInk "$1" "$cell" || Fail "cell $k shows no tile"
        else
            ! HasInk "$1" "$cell" || Fail "cell 16 is not blank"
        fi
    done
}

# Each case: its name, then the environment under which the game must choose Wayland by itself.
ShowsOnWayland() {
    local name=$1
    shift
    env "$@" "$exe" >"$XSESSION_DIR/app.out" 2>"$XSESSION_DIR/app.err" &
    app=$!
    XSESSION_PIDS+=("$app")
    for ((i = 0; i < 100; i++)); do
        Shown "$shot" && break
        kill -0 "$app" 2>/dev/null || Fail "$name: Mavrilo ended: $(cat "$XSESSION_DIR/app.err")"
        sleep 0.2
    done
    CheckBoard "$shot"

    # The default action ends the game: it has nothing to save, so nothing to catch. The shell
    # reports that as 128 + 15.
    kill -TERM "$app"
    status=0
    wait "$app" || status=$?
    [ "$status" -eq 143 ] || Fail "$name: after SIGTERM the status is $status, not 143"
    [ ! -s "$XSESSION_DIR/app.err" ] || Fail "$name: Mavrilo wrote to stderr: $(cat "$XSESSION_DIR/app.err")"
    [ ! -s "$XSESSION_DIR/app.out" ] || Fail "$name: Mavrilo wrote to stdout: $(cat "$XSESSION_DIR/app.out")"
    # The next run must not find this window still on the screen.
    WaitFor 100 Gone || Fail "$name: the window stayed on the screen after SIGTERM"
}

StartLockedXServer
ShowsOnWayland "no X display" -u DISPLAY
ShowsOnWayland "a display no server serves" DISPLAY="$(UnservedDisplay)"
ShowsOnWayland "an X server that refuses us" DISPLAY="$LOCKED_DISPLAY" \
    XAUTHORITY="$XSESSION_DIR/no-cookies"
ShowsOnWayland "QT_QPA_PLATFORM=xcb;wayland and no X display" -u DISPLAY \
    "QT_QPA_PLATFORM=xcb;wayland"

# Where X11 can be reached as well, the game prefers it, unless QT_QPA_PLATFORM says otherwise.
StartXSession
StartApp "$exe"
WaylandScreenshot "$shot" && [[ $(CyanArea "$shot") != 325x400+* ]] ||
    Fail "with both displays there the window is on Wayland"
CloseApp
QT_QPA_PLATFORM=wayland "$exe" >"$XSESSION_DIR/app.out" 2>"$XSESSION_DIR/app.err" &
app=$!
XSESSION_PIDS+=("$app")
WaitFor 200 Shown "$shot" || Fail "with QT_QPA_PLATFORM=wayland no window showed on Wayland"
! xdotool search --name '^Mavrilo$' >/dev/null || Fail "with QT_QPA_PLATFORM=wayland the window is on X11"
kill -TERM "$app"
wait "$app" || true
# A list takes its first entry that works: X11 here, with the compositor gone.
WAYLAND_DISPLAY=gone QT_QPA_PLATFORM="wayland;xcb" StartApp "$exe"
CloseApp
[ ! -s "$XSESSION_DIR/app.log" ] ||
    Fail "with QT_QPA_PLATFORM=wayland;xcb Mavrilo wrote: $(cat "$XSESSION_DIR/app.log")"
echo "Wayland end-to-end: all checks passed"
