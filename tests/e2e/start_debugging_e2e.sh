#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# A packager who asks Qt for its own words (QT_DEBUG_PLUGINS, QT_LOGGING_RULES) gets all of
# them: a failed start writes what Qt said and then the one sentence, still with status 1 and
# no core; a start that works, where Qt gave up on a platform before the one that started,
# writes what Qt said about it.
set -euo pipefail
exe=$(realpath "$1")
source "$(dirname "$0")/../../tools/lib/xsession.sh"
runtime=$XSESSION_DIR/runtime
mkdir -m 0700 "$runtime"

nothing="Mavrilo needs a graphical display, and none could be reached."
cases=0
# Case NAME SENTENCE QT_TEXT VARIABLE=VALUE...: the last line of stderr is SENTENCE, and a line
# before it contains QT_TEXT; the environment holds no display but the variables given.
Case() {
    local name=$1 sentence=$2 said=$3
    shift 3
    cases=$((cases + 1))
    local dir=$XSESSION_DIR/case-$cases
    mkdir "$dir"
    local status=0
    (cd "$dir" && ulimit -c unlimited &&
        exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR \
            -u XAUTHORITY -u QT_DEBUG_PLUGINS -u QT_LOGGING_RULES "$@" timeout 30 "$exe" \
            >"$dir/stdout" 2>"$dir/stderr") || status=$?
    [ "$status" -eq 1 ] || Fail "$name: status $status, not 1: $(cat "$dir/stderr")"
    [ ! -s "$dir/stdout" ] || Fail "$name: wrote to stdout: $(cat "$dir/stdout")"
    [ "$(tail -n 1 "$dir/stderr")" = "$sentence" ] ||
        Fail "$name: the last line is '$(tail -n 1 "$dir/stderr")', not '$sentence'"
    head -n -1 "$dir/stderr" | grep -qF -- "$said" ||
        Fail "$name: Qt's '$said' is not written before the sentence: $(cat "$dir/stderr")"
    ! compgen -G "$dir/core*" >/dev/null || Fail "$name: dumped core"
}

Case "QT_DEBUG_PLUGINS and no display" "$nothing" 'looking at "' QT_DEBUG_PLUGINS=1
Case "QT_LOGGING_RULES and no display" "$nothing" \
    'Attempting to load Qt platform plugin "xcb"' 'QT_LOGGING_RULES=qt.qpa.*=true'
Case "QT_LOGGING_RULES and a platform that does not exist" \
    'Mavrilo needs the Qt platform plugin "nonsense", and it could not be started.' \
    'Could not find the Qt platform plugin "nonsense"' QT_QPA_PLATFORM=nonsense \
    'QT_LOGGING_RULES=*.debug=false'
Case "QT_DEBUG_PLUGINS and a list where nothing answers" \
    "Mavrilo needs a Wayland compositor, and none answers at $runtime/gone." \
    'Failed to create wl_display' "QT_QPA_PLATFORM=wayland;xcb" WAYLAND_DISPLAY=gone \
    XDG_RUNTIME_DIR="$runtime" QT_DEBUG_PLUGINS=1

# Qt gives up on Wayland and starts on X11; what it said of Wayland is written out.
StartXSession
XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=gone QT_QPA_PLATFORM="wayland;xcb" \
    QT_LOGGING_RULES='qt.qpa.wayland*=true' StartApp "$exe"
CloseApp
grep -qF 'Failed to create wl_display' "$XSESSION_DIR/app.log" ||
    Fail "a start that works did not write what Qt said: $(cat "$XSESSION_DIR/app.log")"
echo "start debugging: all checks passed"
