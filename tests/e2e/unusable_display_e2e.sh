#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Every way to start without a usable display ends the same way: status 1, one line on stderr
# that names what is missing, nothing on stdout, no core dump. That holds for a display that is
# not there, one that refuses the game's cookie, one that hangs up on it, and one that never
# answers, after the start's bound. A packager who asks Qt for its own words (QT_DEBUG_PLUGINS,
# QT_LOGGING_RULES) gets all of them as well: before that line where the start fails, and where
# Qt gave up on a platform before the one that started.
set -euo pipefail
exe=$(realpath "$1")
source "$(dirname "$0")/../harness/waylandsession.sh"
LoadGeometry "$exe"
StartXSession
live=$DISPLAY
StartLockedXServer
unserved=$(UnservedDisplay)
runtime=$XSESSION_DIR/runtime
mkdir -m 0700 "$runtime"
# Qt's platforms that need hardware, pointed at hardware that is not there.
echo '{ "device": "/nonexistent/dri/card0" }' >"$XSESSION_DIR/kms.json"

# Where cores go to a handler rather than to a file, only the status can tell a crash.
pattern=$(cat /proc/sys/kernel/core_pattern)
[[ $pattern != \|* ]] || echo "note: cores go to '$pattern'; the status alone rules them out" >&2

nothing="$TITLE needs a graphical display, and none could be reached."
# How long the game waits for a display to answer.
START_SECONDS=15

# MuteDisplay hang-up|silent: a display that takes every connection and then hangs up, or says
# nothing; sets MUTE_DISPLAY to it.
MuteDisplay() {
    MUTE_DISPLAY=$(UnservedDisplay)
    Background "mute-$1.log" "$(dirname "$0")/mute_display.py" "$1" \
        "/tmp/.X11-unix/X${MUTE_DISPLAY#:}" "$XSESSION_DIR/mute-$1"
    AwaitStart "the display that $1" "$LAST_PID" test -s "$XSESSION_DIR/mute-$1"
}
cases=0
# FailedStart NAME [VARIABLE=VALUE...]: runs the game where the environment holds no display of
# any kind and asks Qt for nothing but with the variables given, and checks that it failed
# cleanly; its output is in $dir.
FailedStart() {
    local name=$1
    shift
    cases=$((cases + 1))
    dir=$XSESSION_DIR/case-$cases
    mkdir "$dir"
    local status=0
    (cd "$dir" && ulimit -c unlimited &&
        exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR \
            -u XAUTHORITY -u QT_DEBUG_PLUGINS -u QT_LOGGING_RULES "$@" timeout "$WAIT_SECONDS" "$exe" \
            >"$dir/stdout" 2>"$dir/stderr") || status=$?
    [ "$status" -eq 1 ] || Fail "$name: status $status, not 1: $(cat "$dir/stderr")"
    [ ! -s "$dir/stdout" ] || Fail "$name: wrote to stdout: $(cat "$dir/stdout")"
    ! compgen -G "$dir/core*" >/dev/null || Fail "$name: dumped core"
}

# Case NAME MESSAGE [VARIABLE=VALUE...]: the message, or where it starts with '~' a text the
# line must contain.
Case() {
    local name=$1 expected=$2
    shift 2
    FailedStart "$name" "$@"
    [ "$(wc -l <"$dir/stderr")" -eq 1 ] || Fail "$name: stderr is not one line: $(cat "$dir/stderr")"
    local line
    line=$(cat "$dir/stderr")
    if [[ $expected == ~* ]]; then
        [[ $line == *"${expected#\~}"* ]] || Fail "$name: '$line' does not name '${expected#\~}'"
    else
        [ "$line" = "$expected" ] || Fail "$name: '$line', not '$expected'"
    fi
}

Case "no DISPLAY" "$nothing"
Case "an empty DISPLAY" "$nothing" DISPLAY=
Case "DISPLAY=garbage" "$nothing" DISPLAY=garbage
Case "a display no server serves" "$nothing" DISPLAY="$unserved"
refused="$TITLE was refused by the display $LOCKED_DISPLAY: check that XAUTHORITY names the file that holds its cookie."
Case "a display whose cookie is missing" "$refused" DISPLAY="$LOCKED_DISPLAY" \
    XAUTHORITY="$XSESSION_DIR/no-cookies"
Case "a display whose cookie is missing and a Wayland socket that is gone" "$refused" \
    DISPLAY="$LOCKED_DISPLAY" XAUTHORITY="$XSESSION_DIR/no-cookies" WAYLAND_DISPLAY=gone \
    XDG_RUNTIME_DIR="$runtime"
# A display that takes the connection and hangs up: the game's first words to it may meet the
# closed socket (a broken pipe) or its answer the end of the stream, as it happens; so it is
# asked many times. MAVRILO_RACE_RUNS sets how many.
MuteDisplay hang-up
for run in $(seq "${MAVRILO_RACE_RUNS:-50}"); do
    Case "a display that hangs up, run $run" "$nothing" DISPLAY="$MUTE_DISPLAY"
done
MuteDisplay silent
Case "a display that never answers" \
    "$TITLE had no answer from the display $MUTE_DISPLAY within $START_SECONDS seconds." \
    DISPLAY="$MUTE_DISPLAY"
Case "a stale DISPLAY and a Wayland socket that is gone" "$nothing" DISPLAY="$unserved" \
    WAYLAND_DISPLAY=gone XDG_RUNTIME_DIR="$runtime"
Case "a screen the display lacks" "~screen 5 of the display $live.5" DISPLAY="$live.5"
Case "QT_QPA_PLATFORM=xcb and no display" "$nothing" QT_QPA_PLATFORM=xcb
Case "QT_QPA_PLATFORM=wayland without a compositor" \
    "~Wayland compositor, and none answers at $runtime/wayland-0" QT_QPA_PLATFORM=wayland \
    XDG_RUNTIME_DIR="$runtime"
Case "QT_QPA_PLATFORM=wayland without a runtime directory" "~XDG_RUNTIME_DIR" \
    QT_QPA_PLATFORM=wayland
Case "QT_QPA_PLATFORM=wayland;xcb and neither there" \
    "~Wayland compositor, and none answers at $runtime/wayland-0" "QT_QPA_PLATFORM=wayland;xcb" \
    XDG_RUNTIME_DIR="$runtime"
Case "QT_QPA_PLATFORM=xcb;wayland and neither there" "$nothing" "QT_QPA_PLATFORM=xcb;wayland" \
    DISPLAY="$unserved" XDG_RUNTIME_DIR="$runtime"
Case "QT_QPA_PLATFORM=nonsense, with a display there" \
    "$TITLE needs the Qt platform plugin \"nonsense\", and it could not be started." \
    QT_QPA_PLATFORM=nonsense DISPLAY="$live"
Case "linuxfb without a framebuffer" \
    "$TITLE needs a screen to show its window on, and the Qt platform plugin \"linuxfb\" has none." \
    QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0
# eglfs comes with Qt's OpenGL library, which a system may lack.
if compgen -G "/usr/lib/*/qt6/plugins/platforms/libqeglfs.so" >/dev/null; then
    Case "eglfs without a graphics device" \
        "$TITLE needs the Qt platform plugin \"eglfs\", and it could not be started." \
        QT_QPA_PLATFORM=eglfs QT_QPA_EGLFS_INTEGRATION=eglfs_kms \
        QT_QPA_EGLFS_KMS_CONFIG="$XSESSION_DIR/kms.json"
fi

# DebugCase NAME MESSAGE QT_TEXT [VARIABLE=VALUE...]: the last line of stderr is the message,
# and a line before it holds Qt's QT_TEXT.
DebugCase() {
    local name=$1 expected=$2 said=$3
    shift 3
    FailedStart "$name" "$@"
    [ "$(tail -n 1 "$dir/stderr")" = "$expected" ] ||
        Fail "$name: the last line is '$(tail -n 1 "$dir/stderr")', not '$expected'"
    # grep -q would stop reading at the first match, and head, cut short, fail the pipeline.
    head -n -1 "$dir/stderr" | grep -F -- "$said" >/dev/null ||
        Fail "$name: Qt's '$said' is not written before the message: $(cat "$dir/stderr")"
}

DebugCase "QT_DEBUG_PLUGINS and no display" "$nothing" 'looking at "' QT_DEBUG_PLUGINS=1
DebugCase "QT_LOGGING_RULES and no display" "$nothing" \
    'Attempting to load Qt platform plugin "xcb"' 'QT_LOGGING_RULES=qt.qpa.*=true'
DebugCase "QT_LOGGING_RULES and a platform that does not exist" \
    "$TITLE needs the Qt platform plugin \"nonsense\", and it could not be started." \
    'Could not find the Qt platform plugin "nonsense"' QT_QPA_PLATFORM=nonsense \
    'QT_LOGGING_RULES=*.debug=false'
DebugCase "QT_DEBUG_PLUGINS and a list of which nothing answers" \
    "$TITLE needs a Wayland compositor, and none answers at $runtime/gone." \
    'Failed to create wl_display' "QT_QPA_PLATFORM=wayland;xcb" WAYLAND_DISPLAY=gone \
    XDG_RUNTIME_DIR="$runtime" QT_DEBUG_PLUGINS=1
# Qt gives up on Wayland and starts on X11; what it said of Wayland is written out.
XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=gone QT_QPA_PLATFORM="wayland;xcb" \
    QT_LOGGING_RULES='qt.qpa.wayland*=true' StartApp "$exe"
CloseApp
grep -qF 'Failed to create wl_display' "$XSESSION_DIR/app.log" ||
    Fail "a start that works did not write what Qt said"
# Every message Qt logs once the game runs is looked at for a lost display, without a word of
# Qt's: so Qt's native interfaces are asked as often whatever Qt is told to log. Asking them for
# the connection at every message would log three lines of their own each time.
NativeInterfaceAsks() {
    QT_LOGGING_RULES=$1 StartApp "$exe"
    CloseApp
    grep -c 'Comparing requested interface name' "$XSESSION_DIR/app.log" || true
}
alone=$(NativeInterfaceAsks 'qt.nativeinterface.debug=true')
all=$(NativeInterfaceAsks '*.debug=true')
[ "$alone" -eq "$all" ] ||
    Fail "Qt's native interfaces were asked $alone times when only they log, $all times when all do"
echo "unusable display: all checks passed"
