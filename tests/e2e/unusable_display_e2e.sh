#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Every way to start without a usable display ends the same way: status 1, one line on stderr
# that names what is missing, nothing on stdout, no core dump.
set -euo pipefail
exe=$(realpath "$1")
source "$(dirname "$0")/../../tools/lib/xsession.sh"
StartXSession
live=$DISPLAY

# A second server that admits only clients with its cookie.
touch "$XSESSION_DIR/cookies"
xauth -q -f "$XSESSION_DIR/cookies" add :0 . "$(mcookie)"
Xvfb -displayfd 3 -auth "$XSESSION_DIR/cookies" -nolisten tcp 3>"$XSESSION_DIR/locked" \
    2>"$XSESSION_DIR/locked.log" &
XSESSION_PIDS+=($!)
WaitFor 100 test -s "$XSESSION_DIR/locked" || Fail "the second Xvfb did not start"
locked=":$(head -n 1 "$XSESSION_DIR/locked")"

free=4711
while [ -e "/tmp/.X11-unix/X$free" ]; do free=$((free + 1)); done
runtime=$XSESSION_DIR/runtime
mkdir -m 0700 "$runtime"

# Where cores go to a handler rather than to a file, only the status can tell a crash.
pattern=$(cat /proc/sys/kernel/core_pattern)
[[ $pattern != \|* ]] || echo "note: cores go to '$pattern'; the status alone rules them out" >&2

nothing="Mavrilo needs a graphical display, and none could be reached."
cases=0
# Case NAME MESSAGE [VARIABLE=VALUE...]: the message, or where it starts with '~' a text the
# line must contain; the environment holds no display of any kind but the variables given.
Case() {
    local name=$1 expected=$2
    shift 2
    cases=$((cases + 1))
    local dir=$XSESSION_DIR/case-$cases
    mkdir "$dir"
    local status=0
    (cd "$dir" && ulimit -c unlimited &&
        exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR \
            -u XAUTHORITY "$@" timeout 30 "$exe" >"$dir/stdout" 2>"$dir/stderr") || status=$?
    [ "$status" -eq 1 ] || Fail "$name: status $status, not 1: $(cat "$dir/stderr")"
    [ ! -s "$dir/stdout" ] || Fail "$name: wrote to stdout: $(cat "$dir/stdout")"
    [ "$(wc -l <"$dir/stderr")" -eq 1 ] || Fail "$name: stderr is not one line: $(cat "$dir/stderr")"
    local line
    line=$(cat "$dir/stderr")
    if [[ $expected == ~* ]]; then
        [[ $line == *"${expected#\~}"* ]] || Fail "$name: '$line' does not name '${expected#\~}'"
    else
        [ "$line" = "$expected" ] || Fail "$name: '$line', not '$expected'"
    fi
    ! compgen -G "$dir/core*" >/dev/null || Fail "$name: dumped core"
}

Case "no DISPLAY" "$nothing"
Case "an empty DISPLAY" "$nothing" DISPLAY=
Case "DISPLAY=garbage" "$nothing" DISPLAY=garbage
Case "a display no server serves" "$nothing" DISPLAY=:$free
Case "a display whose cookie is missing" "$nothing" DISPLAY="$locked" \
    XAUTHORITY="$XSESSION_DIR/no-cookies"
Case "a stale DISPLAY and a Wayland socket that is gone" "$nothing" DISPLAY=:$free \
    WAYLAND_DISPLAY=gone XDG_RUNTIME_DIR="$runtime"
Case "a screen the display lacks" "~screen 5 of the display $live.5" DISPLAY="$live.5"
Case "QT_QPA_PLATFORM=xcb and no display" "$nothing" QT_QPA_PLATFORM=xcb
Case "QT_QPA_PLATFORM=wayland without a compositor" \
    "~Wayland compositor, and none answers at $runtime/wayland-0" QT_QPA_PLATFORM=wayland \
    XDG_RUNTIME_DIR="$runtime"
Case "QT_QPA_PLATFORM=wayland without a runtime directory" "~XDG_RUNTIME_DIR" \
    QT_QPA_PLATFORM=wayland
Case "QT_QPA_PLATFORM=nonsense, with a display there" '~Qt platform plugin "nonsense"' \
    QT_QPA_PLATFORM=nonsense DISPLAY="$live"
echo "unusable display: all checks passed"
