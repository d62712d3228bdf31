# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# A private X server with a window manager and a session bus, where the tests, the screenshot
# and the bench run the real executable.
# Source it; StartXSession sets DISPLAY and DBUS_SESSION_BUS_ADDRESS, and everything started here
# ends with the shell: what outlives it fails the script.

source "$(dirname "${BASH_SOURCE[0]}")/geometry.sh"
source "$(dirname "${BASH_SOURCE[0]}")/sessionbus.sh"

# Exported, it marks every process the session starts, and every process those start, so that
# what is left at the end can be found, even where its parent has gone.
export XSESSION_DIR
XSESSION_DIR=$(mktemp -d)
XSESSION_PIDS=()
XSESSION_BUSES=()

# ImageMagick's own tools, even where other programs of these names come first on the PATH.
ImageMagickTool() { if [ -x "/usr/bin/$1" ]; then echo "/usr/bin/$1"; else echo "$1"; fi; }
CONVERT=$(ImageMagickTool convert)
COMPARE=$(ImageMagickTool compare)
IMPORT=$(ImageMagickTool import)

# The processes, other than this shell, that carry this session's mark.
# Builtins only, so that no helper of its own, marked too, is found.
SessionProcesses() {
    local entry pid vars var
    for entry in /proc/[0-9]*; do
        pid=${entry#/proc/}
        [ "$pid" != $$ ] && [ "$pid" != "$BASHPID" ] || continue
        mapfile -t -d '' vars 2>/dev/null <"$entry/environ" || continue
        for var in "${vars[@]}"; do
            [ "$var" != "XSESSION_DIR=$XSESSION_DIR" ] || { echo "$pid" && break; }
        done
    done
}
SessionEnded() { [ -z "$(SessionProcesses)" ]; }

StopXSession() {
    local pid
    for pid in "${XSESSION_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${XSESSION_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    for pid in "${XSESSION_BUSES[@]}"; do StopBus "$pid"; done
    # Whatever the session's processes started and left running is given a moment to follow
    # them, then shown and ended.
    local left=()
    WaitFor 50 SessionEnded || mapfile -t left < <(SessionProcesses)
    rm -rf "$XSESSION_DIR"
    [ ${#left[@]} -eq 0 ] && return 0
    echo "FAIL: the session left these running:" >&2
    ps -o pid,ppid,etime,args -p "$(IFS=,; echo "${left[*]}")" >&2 || true
    kill -KILL "${left[@]}" 2>/dev/null || true
    exit 1
}
trap StopXSession EXIT

Fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Polls a command until it succeeds, for at most $1 tenths of a second.
WaitFor() {
    local tenths=$1
    shift
    local i
    for ((i = 0; i < tenths; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# The session's own logs so far: the X server's, the window manager's, the compositor's and the
# buses', for a session that failed to start.
SessionLogs() {
    local log
    for log in "$XSESSION_DIR"/*.log "$XSESSION_DIR"/*/bus.log; do
        [ -e "$log" ] && printf '\n--- %s:\n%s' "${log#"$XSESSION_DIR"/}" "$(cat "$log")"
    done
    return 0
}

# A private X server alone, for a test that brings its own window manager; sets DISPLAY.
StartXServer() {
    # The private session is no desktop: what the user's own session says of itself must not
    # steer the game's choices here.
    unset XDG_SESSION_TYPE XDG_CURRENT_DESKTOP
    # -displayfd picks a free display number, so tests never collide on a fixed one;
    # XSESSION_SCREEN sets another screen size than the tests' own.
    Xvfb -displayfd 3 -screen 0 "${XSESSION_SCREEN:-800x600x24}" -nolisten tcp 3>"$XSESSION_DIR/display" \
        2>"$XSESSION_DIR/xvfb.log" &
    XSESSION_PIDS+=($!)
    WaitFor 300 test -s "$XSESSION_DIR/display" || Fail "Xvfb did not start:$(SessionLogs)"
    export DISPLAY=":$(head -n 1 "$XSESSION_DIR/display")"
    StartSessionBus
}

StartXSession() {
    StartXServer
    openbox >"$XSESSION_DIR/openbox.log" 2>&1 &
    XSESSION_PIDS+=($!)
    # openbox names itself on the root before it has loaded its theme and can take windows; a
    # window mapped in between may never be framed. Its list of clients comes once it can.
    WaitFor 600 sh -c 'xprop -root _NET_CLIENT_LIST | grep -q "window id"' ||
        Fail "openbox did not start:$(SessionLogs)"
}

# Starts the executable and waits for its window; sets APP_PID and APP_WINDOW, and GAME_PID to
# the game's own process, which is APP_PID unless something runs the game.
StartApp() {
    "$@" >"$XSESSION_DIR/app.log" 2>&1 &
    APP_PID=$!
    GAME_PID=$APP_PID
    XSESSION_PIDS+=("$APP_PID")
    APP_WINDOW=$(timeout 60 xdotool search --sync --onlyvisible --name '^Mavrilo$' | head -n 1) ||
        Fail "no Mavrilo window appeared: $(cat "$XSESSION_DIR/app.log")"
    # The window manager frames the window before it is placed; wait until it is.
    WaitFor 300 sh -c "xwininfo -id $APP_WINDOW | grep -q 'Map State: IsViewable'" ||
        Fail "the window was never shown"
    sleep 0.5
}

# A desktop session always provides a runtime folder; without one Qt looks the user up and
# warns.
UseRuntimeDir() {
    export XDG_RUNTIME_DIR="$XSESSION_DIR/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}

# Prepares a run under strace, whose trace goes to $APP_TRACE. LeakSanitizer cannot run under
# ptrace, so leaks are left to the other tests.
PrepareTrace() {
    UseRuntimeDir
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    APP_TRACE=$XSESSION_DIR/trace
}

# strace following every process of the program it runs. Where strace starts the program, it
# ignores the signals that would end it, unless told otherwise: a session ending early could not
# stop it.
STRACE=(strace --interruptible=anywhere -f -qq)

# Starts the executable, the last argument, under strace with the options before it.
StartTracedApp() {
    PrepareTrace
    StartApp "${STRACE[@]}" -o "$APP_TRACE" "$@"
    GAME_PID=$(pgrep -o -P "$APP_PID") || Fail "strace runs no game"
}

# The processes that strace $1 traces.
Tracees() { grep -lx "TracerPid:[[:space:]]*$1" /proc/[0-9]*/status 2>/dev/null | cut -d/ -f3 || true; }
Untraced() { [ -z "$(Tracees "$1")" ]; }

# strace $1 ends as soon as the last process it traces does. Once the traced game has ended,
# anything strace still traces is a process the game left running: it fails at once, with what
# those are, rather than when the test's time is up.
TraceEnds() {
    WaitFor 50 Untraced "$1" && return 0
    Fail "the game has ended, but strace still traces what it left running:
$(ps -o pid,ppid,etime,args -p "$(Tracees "$1" | paste -sd,)")"
}

# Closes the window the way the window manager's close button does; expects exit status 0.
CloseApp() {
    wmctrl -c Mavrilo || Fail "wmctrl could not close the window"
    local status=0
    timeout 30 tail --pid="$GAME_PID" -f /dev/null || Fail "Mavrilo did not end after closing"
    [ "$GAME_PID" = "$APP_PID" ] || TraceEnds "$APP_PID"
    wait "$APP_PID" || status=$?
    [ "$status" -eq 0 ] || Fail "Mavrilo ended with status $status after closing: $(cat "$XSESSION_DIR/app.log")"
    # In the sanitizer build, a report of ours would show here.
    ! grep -qE 'AddressSanitizer|LeakSanitizer|runtime error' "$XSESSION_DIR/app.log" ||
        Fail "a sanitizer reported: $(cat "$XSESSION_DIR/app.log")"
}

# Clicks at a point of the client area, given in client pixels.
ClickAt() { xdotool mousemove --sync "$(ScreenX "$1")" "$(ScreenY "$2")" click 1; }
ClickCell() { ClickAt "$(CellX "$1")" "$(CellY "$1")"; }

Screenshot() { "$IMPORT" -window root "$1"; }

# Cuts the rectangle $2, an ImageMagick geometry, out of the image $1 into the image $3.
Crop() { "$CONVERT" "$1" -crop "$2" +repage "$3"; }

# How many pixels differ between two images of the same size.
DifferingPixels() { "$COMPARE" -metric AE "$1" "$2" null: 2>&1 || true; }

# Takes screenshots into $1 until the check "$2 $1" holds, for at most 30 seconds: the window
# repaints soon after an event, but a loaded machine may take its time.
ScreenShows() {
    local shot=$1 check=$2
    local i
    for ((i = 0; i < 150; i++)); do
        Screenshot "$shot"
        "$check" "$shot" && return 0
        sleep 0.2
    done
    return 1
}

# The colour of one screen pixel, as RRGGBB.
PixelAt() { "$CONVERT" "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }

# The darkest grey level, 0 to 1, in a rectangle of the screen: below 0.4 is text.
DarkestIn() { "$CONVERT" "$1" -crop "$2" +repage -colorspace gray -format '%[fx:minima]' info:; }

HasInk() { awk -v v="$(DarkestIn "$1" "$2")" 'BEGIN { exit !(v < 0.4) }'; }
