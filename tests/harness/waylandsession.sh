# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# A private Wayland compositor, weston drawing into memory, and Qt's offscreen platform, for
# tests of the real executable. Source it; StartWaylandSession sets XDG_RUNTIME_DIR,
# WAYLAND_DISPLAY and the session bus, unsets DISPLAY, and everything started here ends with the
# shell, as in the X session helper it builds on. It also gives the displays that the tests of
# the choice between X11 and Wayland need.

source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"

StartWaylandSession() {
    # The compositor's socket lives in the session's runtime folder, which libwayland insists
    # is private to its user.
    UseRuntimeDir
    export WAYLAND_DISPLAY=mavrilo-test
    unset DISPLAY QT_QPA_PLATFORM
    NeedCommands weston weston-screenshooter
    StartSessionBus
    # Pixman, since the headless backend renders nothing by default; --debug lets
    # weston-screenshooter in; no idle time, so that the screen is never blanked.
    Background weston-output.log weston --backend=headless-backend.so --use-pixman --width=800 \
        --height=600 --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 --debug \
        --log="$XSESSION_DIR/weston.log"
    AwaitStart weston "$LAST_PID" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
    UseScreenshots WaylandScreenshot
}

# From now on the game shows where the screenshots that the command $1 takes show its client
# area at its size; SHOT is the last of them.
SHOT=$XSESSION_DIR/screen.png
UseScreenshots() {
    NeedImageMagick
    SCREENSHOT=$1
    APP_SHOWN=ClientAreaShown
}
ClientAreaShown() { Screenshot "$SHOT" && [[ $(BackgroundArea "$SHOT") == "$(ClientSize "$APP_SCALE")"+* ]]; }
# The client area's top-left corner in the last screenshot, as CLIENT_X and CLIENT_Y.
FindClientArea() { IFS=+ read -r _ CLIENT_X CLIENT_Y <<<"$(BackgroundArea "$SHOT")"; }
# The window has left the screen.
ClientAreaGone() { Screenshot "$SHOT" && [[ $(BackgroundArea "$SHOT") != "$(ClientSize "$APP_SCALE")"+* ]]; }

# Writes the compositor's whole output to the file $1.
WaylandScreenshot() {
    local shots=$XSESSION_DIR/screenshooter
    rm -rf "$shots"
    mkdir "$shots"
    (cd "$shots" && weston-screenshooter >/dev/null 2>&1) || return 1
    mv "$shots"/*.png "$1"
}

# Qt's offscreen platform, with the probe plugin in the folder $1 (its generic/ holds it) that
# reports the windows shown once the event loop runs: the game shows when the probe says so.
UseOffscreen() {
    UseRuntimeDir
    export QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH=$1 QT_QPA_GENERIC_PLUGINS=mavrilo-ready-probe
    export MAVRILO_READY_FILE=$XSESSION_DIR/ready
    unset DISPLAY WAYLAND_DISPLAY
    APP_SHOWN=ProbeReports
}
ProbeReports() { [ -s "$MAVRILO_READY_FILE" ]; }
# What the probe reported: the windows shown, as title and size.
ProbeReport() { cat "$MAVRILO_READY_FILE"; }

# Displays for the tests of the choice between them.

# Prints a DISPLAY that no server serves: no socket file, no abstract socket, no lock file; the
# first such from the number $1, if given.
UnservedDisplay() {
    local number=${1:-4711}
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
    StartXServerAs locked -auth "$XSESSION_DIR/cookies" -nolisten tcp
    LOCKED_DISPLAY=$X_DISPLAY
}
