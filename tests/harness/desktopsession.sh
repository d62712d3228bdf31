# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Real desktops in private sessions, for the tests of what the game asks of them: GNOME Shell on
# a private X server or headless on Wayland, with private system and session buses, and sway
# drawing into memory. Source it; everything started here ends with the shell, as in the session
# helpers it builds on. A desktop that cannot run here says so at once: the test ends with
# status 77, which ctest counts as skipped, and one line that names what is missing.

source "$(dirname "${BASH_SOURCE[0]}")/waylandsession.sh"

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

# GNOME Shell 49 and later run only as Wayland compositors.
NeedsShellMode() {
    NeedCommands gnome-shell
    ShellHasMode "$1" || DoesNotApply "$(gnome-shell --version 2>&1) has no $1 mode"
}
ShellHasMode() { gnome-shell --help 2>&1 | grep -q -- "$1"; }
ShellHasX11Mode() { NeedCommands gnome-shell && ShellHasMode --x11; }

# A session mode of the Shell's own that keeps it from opening its overview at the start, which
# would show the window shrunk and hold the keyboard's focus; prints the XDG_DATA_DIRS that
# finds it, for --mode=mavrilo.
ShellModeWithoutOverview() {
    local data=$XSESSION_DIR/shell-data
    mkdir -p "$data/gnome-shell/modes"
    echo '{ "parentMode": "user", "hasOverview": false }' >"$data/gnome-shell/modes/mavrilo.json"
    echo "$data:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
}

# As gnome-session does, the session bus starts its services on the session's X display.
GiveSessionBusTheDisplay() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.UpdateActivationEnvironment dict:string:string:DISPLAY,"$DISPLAY" \
        >/dev/null
}

# GNOME Shell as the X11 window manager and compositor of a private X server, as GNOME runs on
# Xorg, with its own buses, its overview closed as once a program is started from it; sets
# DISPLAY and waits until the Shell answers. Options given go to the X server, as StartXServer
# takes them.
StartGnomeShell() {
    NeedsShellMode --x11
    UsePrivateHome
    StartXServer "$@"
    StartBuses
    # The accessibility bus's launcher, which the Shell starts, then names its bus on the root
    # window.
    GiveSessionBusTheDisplay
    export XDG_SESSION_TYPE=x11 XDG_CURRENT_DESKTOP=GNOME
    XDG_DATA_DIRS=$(ShellModeWithoutOverview) Background gnome-shell.log gnome-shell --x11 \
        --mode=mavrilo
    AwaitStart "GNOME Shell" "$LAST_PID" ShellWindows
}

# GNOME Shell as a headless Wayland compositor of 1024 x 768 pixels without XWayland, with its
# own buses, its overview closed; sets WAYLAND_DISPLAY and waits until the Shell answers. Given
# "xwayland", with XWayland, as GNOME's Wayland session runs: DISPLAY is then its X display, for
# the session's programs and, as gnome-session gives it, for the session bus's services.
StartGnomeShellOnWayland() {
    NeedsShellMode --headless
    local x11=--no-x11
    if [ "${1:-}" = xwayland ]; then
        NeedCommands Xwayland
        x11=
        # The Shell puts XWayland's socket there, and will not make the folder itself.
        [ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
    fi
    UsePrivateHome
    StartBuses
    unset DISPLAY
    export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME WAYLAND_DISPLAY=mavrilo-gnome
    XDG_DATA_DIRS=$(ShellModeWithoutOverview) Background gnome-shell.log \
        gnome-shell --headless --wayland $x11 --virtual-monitor 1024x768 \
        --wayland-display="$WAYLAND_DISPLAY" --mode=mavrilo
    AwaitStart "GNOME Shell" "$LAST_PID" ShellWindows
    UseScreenshots ShellScreenshot
    [ -z "$x11" ] || return 0
    DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' \
        "$XSESSION_DIR/gnome-shell.log")
    [ -n "$DISPLAY" ] || Fail "GNOME Shell named no X display of XWayland's"
    export DISPLAY
    # Where XWayland asks for a cookie, the Shell keeps it in the runtime folder; gnome-session
    # would give its path to the session's programs.
    local cookie
    for cookie in "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*; do
        [ -f "$cookie" ] && export XAUTHORITY=$cookie
    done
    GiveSessionBusTheDisplay
    WaitFor XWaylandFramesReady || Fail "GNOME Shell never framed an X window at its size"
}

# GNOME Shell 51 gives an X window mapped in its first seconds a frame of 51 x 88 pixels that
# stays so, whatever the window (xmessage's too), and the window goes unseen; a session's
# programs come later. XWayland's windows are framed once a probe's frame is as wide as the
# probe. A Shell that draws its frames itself, without mutter-x11-frames, frames them at once.
XWaylandFramesReady() {
    [ -x /usr/libexec/mutter-x11-frames ] || return 0
    xmessage -geometry 200x100 -title mavrilo-probe probe 2>/dev/null &
    local probe=$! width=
    for _ in $(seq 20); do
        width=$(xwininfo -root -tree 2>/dev/null |
            sed -n 's/.*"mavrilo-probe": ("mutter-x11-frames".*  \([0-9]*\)x[0-9]*+.*/\1/p')
        [ -n "$width" ] && break
        sleep 0.1
    done
    kill "$probe" 2>/dev/null
    wait "$probe" 2>/dev/null
    [ -n "$width" ] && [ "$width" -ge 200 ]
}

# The titles of the windows that GNOME Shell's window tracker holds, a line each: the list that
# its dash, its overview and its Alt+Tab switcher show.
ShellWindows() { /usr/bin/python3 "$HARNESS/gnome_shell.py" windows; }
# Writes GNOME Shell's whole screen to the file $1.
ShellScreenshot() { /usr/bin/python3 "$HARNESS/gnome_shell.py" screenshot "$1"; }

# sway on a headless output of 1280 x 960 pixels at the scale $1, without XWayland; sets
# WAYLAND_DISPLAY to its socket's path and the game's scale. sway will not run as root, so there
# it runs as nobody, in a runtime folder of nobody's; the socket's path then reaches it from
# anywhere. wlroots shares its buffers through /dev/shm, which sway's user must be able to write.
StartSway() {
    NeedCommands sway grim
    local user=() as
    as=$(id -un)
    if [ "$(id -u)" -eq 0 ]; then
        user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
        as=nobody
    fi
    "${user[@]}" test -w /dev/shm || Lacks "a /dev/shm that $as can write, where sway shares its buffers"
    local runtime=$XSESSION_DIR/sway-runtime
    mkdir -m 0700 "$runtime"
    cat >"$runtime/config" <<CONFIG
output HEADLESS-1 mode 1280x960 scale $1
xwayland disable
CONFIG
    if [ "$(id -u)" -eq 0 ]; then
        chmod 0711 "$XSESSION_DIR"
        chown nobody "$runtime" "$runtime/config"
    fi
    Background sway.log "${user[@]}" env -u DISPLAY -u WAYLAND_DISPLAY HOME="$runtime" \
        XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS=1 \
        WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 sway --config "$runtime/config"
    AwaitStart sway "$LAST_PID" compgen -G "$runtime/wayland-*.lock"
    local lock
    lock=$(compgen -G "$runtime/wayland-*.lock" | head -n 1)
    export WAYLAND_DISPLAY=${lock%.lock}
    AwaitStart "sway's socket" "$LAST_PID" test -S "$WAYLAND_DISPLAY"
    SESSION_SCALE=$1
    UseScreenshots grim
}
