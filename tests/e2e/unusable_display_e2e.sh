#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Every way to start without a usable display ends the same way: status 1, one line on stderr
# that names what is missing, nothing on stdout, no core dump.
set -euo pipefail
exe=$(realpath "$1")
source "$(dirname "$0")/../../tools/lib/waylandsession.sh"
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
Case "a display no server serves" "$nothing" DISPLAY="$unserved"
Case "a display whose cookie is missing" "$nothing" DISPLAY="$LOCKED_DISPLAY" \
    XAUTHORITY="$XSESSION_DIR/no-cookies"
Case "a display whose cookie is missing and a Wayland socket that is gone" "$nothing" \
    DISPLAY="$LOCKED_DISPLAY" XAUTHORITY="$XSESSION_DIR/no-cookies" WAYLAND_DISPLAY=gone \
    XDG_RUNTIME_DIR="$runtime"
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
    'Mavrilo needs the Qt platform plugin "nonsense", and it could not be started.' \
    QT_QPA_PLATFORM=nonsense DISPLAY="$live"
Case "linuxfb without a framebuffer" \
    'Mavrilo needs a screen to show its window on, and the Qt platform plugin "linuxfb" has none.' \
    QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0
# eglfs comes with Qt's OpenGL library, which a system may lack.
if compgen -G "/usr/lib/*/qt6/plugins/platforms/libqeglfs.so" >/dev/null; then
    Case "eglfs without a graphics device" \
        'Mavrilo needs the Qt platform plugin "eglfs", and it could not be started.' \
        QT_QPA_PLATFORM=eglfs QT_QPA_EGLFS_INTEGRATION=eglfs_kms \
        QT_QPA_EGLFS_KMS_CONFIG="$XSESSION_DIR/kms.json"
fi
echo "unusable display: all checks passed"
