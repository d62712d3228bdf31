# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# A private Wayland compositor, weston drawing into memory, for tests of the real executable.
# Source it; StartWaylandSession sets XDG_RUNTIME_DIR, WAYLAND_DISPLAY and the session bus,
# unsets DISPLAY, and everything started here ends with the shell, as in the X session helper
# it builds on. It also gives the displays that the tests of the choice between X11 and Wayland
# need.

source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"

StartWaylandSession() {
    # The compositor's socket lives in the session's runtime folder, which libwayland insists
    # is private to its user.
    UseRuntimeDir
    export WAYLAND_DISPLAY=mavrilo-test
    unset DISPLAY QT_QPA_PLATFORM
    StartSessionBus
    # Pixman, since the headless backend renders nothing by default; --debug lets
    # weston-screenshooter in; no idle time, so that the screen is never blanked.
    weston --backend=headless-backend.so --use-pixman --width=800 --height=600 \
        --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 --debug \
        --log="$XSESSION_DIR/weston.log" >/dev/null 2>&1 &
    XSESSION_PIDS+=($!)
    WaitFor 300 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ||
        Fail "weston did not start:$(SessionLogs)"
}

# Writes the compositor's whole output to the file $1.
WaylandScreenshot() {
    local shots=$XSESSION_DIR/screenshooter
    rm -rf "$shots"
    mkdir "$shots"
    (cd "$shots" && weston-screenshooter >/dev/null 2>&1) || return 1
    mv "$shots"/*.png "$1"
}

# The rectangle, as WxH+X+Y, that the window's cyan background spans in the screenshot $1:
# the client area, wherever the compositor put it.
CyanArea() { "$CONVERT" "$1" -fill black +opaque '#00FFFF' -format '%@' info: 2>/dev/null; }

# Displays for the tests of the choice between them.

# Prints a DISPLAY that no server serves: no socket file, no abstract socket, no lock file.
UnservedDisplay() {
    local number=4711
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] ||
        grep -qE " @/tmp/\.X11-unix/X$number\$" /proc/net/unix; do
        number=$((number + 1))
    done
    echo ":$number"
}

# Starts an X server that admits only clients with its cookie, which no one is given, and sets
# LOCKED_DISPLAY to it: its socket answers, yet every client is refused.
StartLockedXServer() {
    touch "$XSESSION_DIR/cookies"
    xauth -q -f "$XSESSION_DIR/cookies" add :0 . "$(mcookie)"
    Xvfb -displayfd 3 -auth "$XSESSION_DIR/cookies" -nolisten tcp 3>"$XSESSION_DIR/locked" \
        2>"$XSESSION_DIR/locked.log" &
    XSESSION_PIDS+=($!)
    WaitFor 100 test -s "$XSESSION_DIR/locked" || Fail "the locked Xvfb did not start:$(SessionLogs)"
    LOCKED_DISPLAY=":$(head -n 1 "$XSESSION_DIR/locked")"
}
