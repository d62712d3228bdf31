# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Real desktops in private sessions, for the tests of what the game asks of them: GNOME Shell on
# a private X server, with private system and session buses, and sway drawing into memory.
# Source it; everything started here ends with the shell, as in the session helpers it builds on.

source "$(dirname "${BASH_SOURCE[0]}")/waylandsession.sh"

# Prints the log $1 and fails with the message $2: where a desktop misbehaves, its own words say
# why.
FailWithLog() {
    echo "---- $1" >&2
    cat "$1" >&2 || true
    echo "----" >&2
    Fail "$2"
}

# A home, configuration, data and runtime folder of the session's own, so that a desktop writes
# nothing of the user's and reads none of the user's settings.
UsePrivateHome() {
    export HOME=$XSESSION_DIR/home
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
    export XDG_CACHE_HOME=$HOME/.cache
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    UseRuntimeDir
}

# Private system and session buses, which GNOME Shell needs both of; a bus's kind is only what
# the variable that names it makes it.
StartBuses() {
    StartSessionBus
    StartBus system-bus
    export DBUS_SYSTEM_BUS_ADDRESS=$BUS_ADDRESS
}

# GNOME Shell as the X11 window manager and compositor of a private X server, as GNOME runs on
# Xorg, with its own buses; sets DISPLAY and SHELL_LOG and waits until the Shell answers.
StartGnomeShell() {
    UsePrivateHome
    StartXServer
    StartBuses
    export XDG_SESSION_TYPE=x11 XDG_CURRENT_DESKTOP=GNOME
    SHELL_LOG=$XSESSION_DIR/gnome-shell.log
    gnome-shell --x11 >"$SHELL_LOG" 2>&1 &
    XSESSION_PIDS+=($!)
    WaitFor 1200 ShellWindows || FailWithLog "$SHELL_LOG" "GNOME Shell did not start"
}

# GNOME Shell as a headless Wayland compositor of 1024 x 768 pixels without XWayland, with its
# own buses; sets WAYLAND_DISPLAY and SHELL_LOG and waits until the Shell answers. A session
# mode of its own keeps the Shell from opening its overview at the start, which would show the
# window shrunk.
StartGnomeShellOnWayland() {
    UsePrivateHome
    StartBuses
    unset DISPLAY
    export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME WAYLAND_DISPLAY=mavrilo-gnome
    local data=$XSESSION_DIR/shell-data
    mkdir -p "$data/gnome-shell/modes"
    echo '{ "parentMode": "user", "hasOverview": false }' >"$data/gnome-shell/modes/mavrilo.json"
    SHELL_LOG=$XSESSION_DIR/gnome-shell.log
    XDG_DATA_DIRS="$data:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" gnome-shell --headless \
        --wayland --no-x11 --virtual-monitor 1024x768 --wayland-display="$WAYLAND_DISPLAY" \
        --mode=mavrilo >"$SHELL_LOG" 2>&1 &
    XSESSION_PIDS+=($!)
    WaitFor 1200 ShellWindows || FailWithLog "$SHELL_LOG" "GNOME Shell did not start"
}

# The titles of the windows that GNOME Shell's window tracker holds, a line each: the list that
# its dash, its overview and its Alt+Tab switcher show.
ShellWindows() { /usr/bin/python3 "$DESKTOP_TOOLS/gnome_shell.py" windows; }
# Writes GNOME Shell's whole screen to the file $1.
ShellScreenshot() { /usr/bin/python3 "$DESKTOP_TOOLS/gnome_shell.py" screenshot "$1"; }
DESKTOP_TOOLS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# sway on a headless output of 1280 x 960 pixels at the scale $1, without XWayland; sets
# WAYLAND_DISPLAY to its socket's path and SWAY_LOG. sway will not run as root, so there it runs
# as nobody, in a runtime folder of nobody's; the socket's path then reaches it from anywhere.
StartSway() {
    local runtime=$XSESSION_DIR/sway-runtime
    mkdir -m 0700 "$runtime"
    cat >"$runtime/config" <<CONFIG
output HEADLESS-1 mode 1280x960 scale $1
xwayland disable
CONFIG
    local user=()
    if [ "$(id -u)" -eq 0 ]; then
        chmod 0711 "$XSESSION_DIR"
        chown nobody "$runtime" "$runtime/config"
        user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    SWAY_LOG=$XSESSION_DIR/sway.log
    "${user[@]}" env -u DISPLAY -u WAYLAND_DISPLAY HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
        WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS=1 WLR_RENDERER=pixman \
        WLR_LIBINPUT_NO_DEVICES=1 sway --config "$runtime/config" >"$SWAY_LOG" 2>&1 &
    XSESSION_PIDS+=($!)
    WaitFor 600 compgen -G "$runtime/wayland-*.lock" || FailWithLog "$SWAY_LOG" "sway did not start"
    local lock
    lock=$(compgen -G "$runtime/wayland-*.lock" | head -n 1)
    export WAYLAND_DISPLAY=${lock%.lock}
    WaitFor 300 test -S "$WAYLAND_DISPLAY" || FailWithLog "$SWAY_LOG" "sway has no socket"
}

# Starts the executable $1, from whose build the geometry comes, and waits until its client area
# shows at $2 times the layout's size in the screenshots that the command $3 takes into $SHOT;
# sets APP_PID. Where it never shows, the compositor's log $4 says why.
SHOT=$XSESSION_DIR/screen.png
StartAppUntilShown() {
    LoadGeometry "$1"
    SHOWN_SIZE="$((CLIENT_WIDTH * $2))x$((CLIENT_HEIGHT * $2))"
    SCREENSHOT=$3
    "$1" >"$XSESSION_DIR/app.log" 2>&1 &
    APP_PID=$!
    XSESSION_PIDS+=("$APP_PID")
    WaitFor 600 Shown || FailWithLog "$4" \
        "no $SHOWN_SIZE window showed (cyan spans $(CyanArea "$SHOT")): $(cat "$XSESSION_DIR/app.log")"
}
Shown() { "$SCREENSHOT" "$SHOT" && [[ $(CyanArea "$SHOT") == "$SHOWN_SIZE"+* ]]; }

# Ends the game that StartAppUntilShown started, which must have written nothing.
StopShownApp() {
    kill -TERM "$APP_PID"
    wait "$APP_PID" || true
    [ ! -s "$XSESSION_DIR/app.log" ] || Fail "Mavrilo wrote: $(cat "$XSESSION_DIR/app.log")"
}
