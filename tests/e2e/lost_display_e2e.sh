#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The display going away under the game, at any moment from its start on, ends it as every other
# failure to reach a display does: status 1 and one line of the game's own, the last, naming the
# display; before it at most the words Qt or the X library said. No crash, no death by a broken
# pipe, no silent end, no second line, no sanitizer report. The moments of a start are a race,
# so those rows run many times, each at its moments in turn; MAVRILO_RACE_RUNS sets how many.
set -euo pipefail
exe=$(realpath "$1")
source "$(dirname "$0")/../harness/waylandsession.sh"
LoadGeometry "$exe"

# Ended LOG STATUS WHAT [NAME]: the game ended as it should once its display had gone, with a
# line that names the display NAME where given: one stopped before the game reached it may
# have been none that it could reach.
Ended() {
    local log=$1 status=$2 what=$3 name=${4:-}
    [ "$status" -eq 1 ] || Fail "$what: status $status, not 1: $(cat "$log")"
    [ "$(grep -c "^$TITLE " "$log")" -eq 1 ] && tail -n 1 "$log" | grep -q "^$TITLE .*$name" ||
        Fail "$what: the last line is not the one line of $TITLE's own${name:+ naming $name}: $(cat "$log")"
    ! grep -qE 'AddressSanitizer|LeakSanitizer|runtime error' "$log" ||
        Fail "$what: a sanitizer reported: $(cat "$log")"
}

# A game shown, its X server stopped.
StartXSessionWithApp "$exe"
display=$DISPLAY
# The X server is the session's first process.
kill "${XSESSION_PIDS[0]}"
AppEnds 1
Ended "$XSESSION_DIR/app.log" 1 "the X server stopped under the game" "$display[^0-9.]"

# Starts the game in the environment given, waits the milliseconds $1, stops the process $2 and
# waits for the game; its output is in $XSESSION_DIR/race.log and its status in RACE_STATUS.
Race() {
    local delay=$1 server=$2
    shift 2
    env "$@" "$exe" >"$XSESSION_DIR/race.log" 2>&1 &
    local game=$!
    sleep "$(printf '0.%03d' "$delay")"
    kill "$server"
    wait "$server" 2>/dev/null || true
    RACE_STATUS=0
    wait "$game" || RACE_STATUS=$?
}

# The X server stopped 0 to 50 ms after the game started, each millisecond in turn: before it
# connects, while Qt sets up its screens (where a crash in Qt lies a few milliseconds wide), while
# the window is made.
# Each server has a display of its own, far above those that the X servers of other tests take
# (the lowest free): a game that comes once its server has gone must find no other server there,
# whose test would then meet a window that is not its own.
for run in $(seq "${MAVRILO_RACE_RUNS:-51}"); do
    StartXServerAs "race-$run" "$(UnservedDisplay $((5000 + RANDOM % 4000)))" -nolisten tcp
    Race $(((run - 1) % 51)) "${XSESSION_PIDS[-1]}" -u WAYLAND_DISPLAY DISPLAY="$X_DISPLAY"
    Ended "$XSESSION_DIR/race.log" "$RACE_STATUS" "the X server stopped, run $run"
done

# The Wayland compositor stopped 0 to 500 ms after the game started, in even steps: once the
# game is up, Qt's two threads both find the connection broken, and only one line is written.
UseRuntimeDir
runs=${MAVRILO_RACE_RUNS:-10}
for run in $(seq "$runs"); do
    socket=race-$run
    Background "weston-$run.log" weston --backend=headless-backend.so --use-pixman \
        --width=800 --height=600 --socket="$socket" --no-config --idle-time=0
    AwaitStart weston "$LAST_PID" test -S "$XDG_RUNTIME_DIR/$socket"
    Race $(((run - 1) * 500 / runs)) "$LAST_PID" -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket"
    Ended "$XSESSION_DIR/race.log" "$RACE_STATUS" "the compositor stopped, run $run"
done
echo "lost display end-to-end: all checks passed"
