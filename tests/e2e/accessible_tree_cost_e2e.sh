#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The accessible tree costs nothing without assistive technology: a game started, played and
# dealt with no accessibility bus, or with one whose status says that none runs, builds no part
# of it. Once a screen reader reads the window,
# every part is built, once, however often it reads. A probe preloaded into the game ($2)
# counts the parts. QT_VERSION is the Qt the game was built with: before 6.8, which has no
# announcement of its own, the game tells moves and deals through a part of its own.
# Usage: accessible_tree_cost_e2e.sh EXECUTABLE PROBE QT_VERSION
set -euo pipefail
exe=$1
probe=$2
qt_version=$3
here=$(dirname "$0")
source "$here/../harness/xsession.sh"
source "$here/../harness/accessibility.sh"
# The probe comes before the sanitizers' runtime, which they would otherwise refuse.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

# Starts the game with the probe, runs "$@" on it, closes it and prints how many parts it built.
PartsBuilt() {
    local count=$XSESSION_DIR/registered
    rm -f "$count"
    StartApp env LD_PRELOAD="$probe" MAVRILO_REGISTERED_FILE="$count" "$exe"
    "$@"
    CloseApp
    [ -s "$count" ] || Fail "the probe reported nothing: $(cat "$XSESSION_DIR/app.log")"
    cat "$count"
}

# Two moves and a deal, played until the clock's first tick shows that the game has taken them.
Play() {
    ClickCell 12
    ClickCell 12
    Screenshot "$XSESSION_DIR/before.png"
    Crop "$XSESSION_DIR/before.png" "$(SecondsBox)" "$XSESSION_DIR/seconds-before.png"
    ClickAt "$StartPictureX" "$StartPictureY"
    AwaitTick "$XSESSION_DIR/seconds-before.png" "$XSESSION_DIR/seconds-after.png" ||
        Fail "the clock did not tick after a deal"
}

ReadTwice() {
    /usr/bin/python3 - "$(dirname "$0")/../harness" <<'PY' || Fail "the tree could not be read"
import sys
import pyatspi
sys.path.insert(0, sys.argv[1])
from fail import WaitFor

def frame():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "mavrilo":
            for window in app:
                if window.getRole() == pyatspi.ROLE_FRAME and window.childCount > 0:
                    return window
    return None

WaitFor(frame, "no game window in the accessible tree")
for _ in range(2):
    window = frame()
    window.clearCache()
    for part in window:
        part.clearCache()
        [cell.name for cell in part]
PY
}

LoadGeometry "$exe"
UseRuntimeDir
StartXSession
without=$(PartsBuilt Play)
[ "$without" -eq 0 ] || Fail "without assistive technology the game built $without accessible parts"
StartAccessibilityBusSwitchedOff
off=$(PartsBuilt Play)
[ "$off" -eq 0 ] ||
    Fail "with the accessibility bus up and its status off, the game built $off accessible parts"
StartAccessibilityBus
with=$(PartsBuilt ReadTwice)
# The caption, the banner, the board and its 16 cells, the clock, the start picture and, before
# Qt 6.8, the announcement of moves and deals.
parts=21
[ "$(printf '%s\n' "$qt_version" 6.8 | sort -V | head -n 1)" = 6.8 ] || parts=22
[ "$with" -eq "$parts" ] || Fail "read twice, the tree built $with parts, not its $parts once"
