# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# A private session where the tests, the screenshot and the bench run the real executable: an X
# server with a window manager here, and the other kinds in the helpers that build on this one.
# Source it; StartXSession sets DISPLAY and DBUS_SESSION_BUS_ADDRESS, and everything started here
# ends with the shell: what outlives it fails the script.

HARNESS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$HARNESS/fail.sh"
source "$HARNESS/geometry.sh"
source "$HARNESS/images.sh"
source "$HARNESS/sessionbus.sh"

# Exported, it marks every process the session starts, and every process those start, so that
# what is left at the end can be found, even where its parent has gone. Its logs are the ones
# that Fail shows.
export XSESSION_DIR
XSESSION_DIR=$(mktemp -d)
HARNESS_LOGS=$XSESSION_DIR
XSESSION_PIDS=()
XSESSION_BUSES=()

# The processes, other than this shell, that carry this session's mark.
SessionProcesses() { ProcessesMarked "XSESSION_DIR=$XSESSION_DIR"; }
SessionEnded() { [ -z "$(SessionProcesses)" ]; }

# Whether the process $1 is still this session's: bash reaps a background process as it ends, and
# its pid may then be another program's, which the session must not stop.
OfSession() {
    local vars var
    mapfile -t -d '' vars 2>/dev/null <"/proc/$1/environ" || return 1
    for var in "${vars[@]}"; do [ "$var" != "XSESSION_DIR=$XSESSION_DIR" ] || return 0; done
    return 1
}

StopXSession() {
    local pid
    for pid in "${XSESSION_PIDS[@]}"; do ! OfSession "$pid" || kill "$pid" 2>/dev/null || true; done
    for pid in "${XSESSION_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    for pid in "${XSESSION_BUSES[@]}"; do StopBus "$pid"; done
    # Whatever the session's processes started and left running is given the time to follow
    # them, then shown and ended.
    local left=()
    WaitFor SessionEnded || mapfile -t left < <(SessionProcesses)
    HARNESS_LOGS=
    rm -rf "$XSESSION_DIR"
    [ ${#left[@]} -eq 0 ] && return 0
    echo "FAIL: the session left these running:" >&2
    ps -o pid,ppid,etime,args -p "$(IFS=,; echo "${left[*]}")" >&2 || true
    kill -KILL "${left[@]}" 2>/dev/null || true
    exit 1
}
trap StopXSession EXIT

# Starts a process of the session, with its output in the session's log $1, and keeps its
# process id in LAST_PID.
Background() {
    local log=$XSESSION_DIR/$1
    shift
    "$@" >"$log" 2>&1 &
    LAST_PID=$!
    XSESSION_PIDS+=("$LAST_PID")
}

# Starts an X server, with the options after $1, that names its display in the session's file
# $1; sets X_DISPLAY to it. -displayfd picks a free display number, so tests never collide on a
# fixed one. -noreset: a server that resets whenever its last client leaves closes, while it
# does, the connection of a client that comes just then, so that one poll's xprop leaving could
# make the window manager fail to open the display it was given.
StartXServerAs() {
    local name=$1
    shift
    NeedCommands Xvfb
    NeedImageMagick
    Xvfb -displayfd 3 -noreset "$@" 3>"$XSESSION_DIR/$name" 2>"$XSESSION_DIR/$name.log" &
    XSESSION_PIDS+=($!)
    AwaitStart "the X server $name" $! test -s "$XSESSION_DIR/$name"
    X_DISPLAY=":$(head -n 1 "$XSESSION_DIR/$name")"
}

# A private X server alone, for a test that brings its own window manager; sets DISPLAY.
# XSESSION_SCREEN sets another screen size than the tests' own; options given go to Xvfb after
# -nolisten tcp, which a -listen tcp among them overrides.
StartXServer() {
    # The private session is no desktop: what the user's own session says of itself must not
    # steer the game's choices here.
    unset XDG_SESSION_TYPE XDG_CURRENT_DESKTOP
    StartXServerAs xvfb -screen 0 "${XSESSION_SCREEN:-800x600x24}" -nolisten tcp "$@"
    export DISPLAY=$X_DISPLAY
    APP_SHOWN=XWindowShown
    SCREENSHOT=XScreenshot
    StartSessionBus
}

# Options given go to the X server, as StartXServer takes them.
StartXSession() {
    NeedCommands openbox xprop xwininfo xdotool wmctrl
    StartXServer "$@"
    Background openbox.log openbox
    # openbox names itself on the root before it has loaded its theme and can take windows; a
    # window mapped in between may never be framed. Its list of clients comes once it can.
    AwaitStart openbox "$LAST_PID" OpenboxManages
}
OpenboxManages() { xprop -root _NET_CLIENT_LIST | grep -q "window id"; }

# Starts the game, the command given, with its output in the session's app.log, and waits until
# it shows, as the session's APP_SHOWN tells, for at most the harness's one bound; fails at once
# where the game ends instead. Sets APP_PID, and GAME_PID to the game's own process, which is
# APP_PID unless something runs the game. At a scale factor, the window shows that many times
# the layout's pixels, as does every window in a session of a scale (SESSION_SCALE).
StartApp() {
    [ -n "${TITLE:-}" ] || Fail "StartApp needs the window's geometry: LoadGeometry first"
    Background app.log "$@"
    APP_PID=$LAST_PID
    GAME_PID=$APP_PID
    APP_SCALE=${QT_SCALE_FACTOR:-${SESSION_SCALE:-1}}
    AwaitStart "$TITLE (its $(ClientSize "$APP_SCALE") window)" "$APP_PID" "$APP_SHOWN"
}

# On X11: the game's window is mapped, has the layout's size, and shows the background and the
# blank cell in their colours: it has painted. Sets APP_WINDOW.
XWindowShown() {
    APP_WINDOW=$(AppXWindow) || return 1
    local info
    info=$(xwininfo -id "$APP_WINDOW") || return 1
    grep -q 'Map State: IsViewable' <<<"$info" &&
        grep -q "Width: $((CLIENT_WIDTH * APP_SCALE))\$" <<<"$info" || return 1
    XScreenshot "$XSESSION_DIR/shown.png" "$APP_WINDOW" &&
        [ "$(PixelAt "$XSESSION_DIR/shown.png" 5 5)" = "$BACKGROUND" ] &&
        [ "$(PixelAt "$XSESSION_DIR/shown.png" $((BlankCellX * APP_SCALE)) $((BlankCellY * APP_SCALE)))" = "$CELL_COLOUR" ]
}

# The game's own window among the visible ones of its title, the one whose _NET_WM_PID is a
# process that StartApp started: a window manager's frame may carry the client's title, as
# mutter 44 and later, whose frames a client of their own draws, mutter-x11-frames, do.
AppXWindow() {
    local window
    for window in $(xdotool search --onlyvisible --name "^$TITLE\$"); do
        StartedByApp "$(xdotool getwindowpid "$window" 2>/dev/null)" && echo "$window" && return 0
    done
    return 1
}

# The process $1 is APP_PID or one that it started, as a wrapper such as strace or env does.
# The parent is the field after the command's name, which may hold spaces and brackets, so it is
# read after the last ") ".
StartedByApp() {
    local pid=$1 stat
    while [[ $pid =~ ^[0-9]+$ ]] && [ "$pid" -gt 1 ]; do
        [ "$pid" != "$APP_PID" ] || return 0
        read -r stat 2>/dev/null <"/proc/$pid/stat" || return 1
        stat=${stat##*) }
        read -r _ pid _ <<<"$stat"
    done
    return 1
}

# The usual start of a test: the geometry of the executable $1, a session under openbox, and the
# game in it, shown.
StartXSessionWithApp() {
    LoadGeometry "$1"
    StartXSession
    StartApp "$1"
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
    NeedCommands strace
    UseRuntimeDir
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    APP_TRACE=$XSESSION_DIR/trace
}

# strace following every process of the program it runs. Where strace starts the program, it
# ignores the signals that would end it, unless told otherwise: a session ending early could not
# stop it.
STRACE=(strace --interruptible=anywhere -f -qq)

# Starts the executable, the last argument, under strace with the options before it, and waits
# until it shows; APP_TRACE is the trace unless the options name another.
StartTracedApp() {
    PrepareTrace
    StartApp "${STRACE[@]}" -o "$APP_TRACE" "$@"
    GAME_PID=$(pgrep -o -P "$APP_PID") || Fail "strace runs no game"
}

# The processes that strace $1 traces.
Tracees() { grep -lx "TracerPid:[[:space:]]*$1" /proc/[0-9]*/status 2>/dev/null | cut -d/ -f3 || true; }
Untraced() { [ -z "$(Tracees "$1")" ]; }

# strace $1 ends as soon as the last process it traces does. Once the traced game has ended,
# anything strace still traces is a process the game left running: it fails with what those
# are, rather than when the test's time is up.
TraceEnds() {
    WaitFor Untraced "$1" && return 0
    Fail "the game has ended, but strace still traces what it left running:
$(ps -o pid,ppid,etime,args -p "$(Tracees "$1" | paste -sd,)")"
}

# Waits until the game that StartApp started ends, after something asked it to, and checks its
# status ($1, 0 when not given) and that no sanitizer reported; the game's output comes with any
# failure, through Fail.
AppEnds() {
    local expected=${1:-0} status=0
    WaitFor GameGone || Fail "$TITLE did not end"
    [ "$GAME_PID" = "$APP_PID" ] || TraceEnds "$APP_PID"
    wait "$APP_PID" || status=$?
    [ "$status" -eq "$expected" ] || Fail "$TITLE ended with status $status, not $expected"
    SanitizersQuiet
}

# In the sanitizer build, a report of ours would show in the game's output.
SanitizersQuiet() {
    ! grep -qE 'AddressSanitizer|LeakSanitizer|runtime error' "$XSESSION_DIR/app.log" ||
        Fail "a sanitizer reported"
}
GameGone() { ! kill -0 "$GAME_PID" 2>/dev/null; }

# The game wrote nothing, on either of its outputs.
AppSaidNothing() { [ ! -s "$XSESSION_DIR/app.log" ] || Fail "$TITLE wrote to its output${1:+ $1}"; }

# Closes the window the way the window manager's close button does; expects exit status 0.
CloseApp() {
    wmctrl -c "$TITLE" || Fail "wmctrl could not close the window"
    AppEnds 0
}

# Ends the game with SIGTERM, whose default action ends it: it has nothing to save, so nothing
# to catch. The shell reports that as 128 + 15.
TerminateApp() {
    kill -TERM "$GAME_PID"
    AppEnds 143
}

# Clicks at a point of the client area, given in client pixels.
ClickAt() { xdotool mousemove --sync "$(ScreenX "$1")" "$(ScreenY "$2")" click 1; }
ClickCell() { ClickAt "$(CellX "$1")" "$(CellY "$1")"; }

# The session's whole screen into the image $1, by the means of the session's kind.
Screenshot() { "$SCREENSHOT" "$1"; }

# Takes screenshots until the seconds field differs from the image $1, and keeps it in the image
# $2: the clock has ticked. The screenshot that showed it is TICK_SHOT.
TICK_SHOT=$XSESSION_DIR/ticking.png
AwaitTick() {
    local before=$1 after=$2
    Ticked() {
        Screenshot "$TICK_SHOT" && Crop "$TICK_SHOT" "$(SecondsBox)" "$after" &&
            ! SameImages "$before" "$after"
    }
    WaitFor Ticked
}

# Takes screenshots into $1 until the check "$2 $1" holds, for at most the harness's bound: the
# window repaints soon after an event, but a loaded machine may take its time.
ScreenShows() {
    local shot=$1 check=$2
    ScreenCheck() { Screenshot "$shot" && "$check" "$shot"; }
    WaitFor ScreenCheck
}
