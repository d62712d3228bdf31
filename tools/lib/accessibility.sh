# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# A private accessibility bus, where assistive technology reads the game as a screen reader
# would. Source it after tools/lib/xsession.sh; StartAccessibilityBus sets
# DBUS_SESSION_BUS_ADDRESS, and everything started here ends with the shell.

# A session bus of the test's own, so that nothing reaches the user's desktop.
StartSessionBus() {
    # The bus starts at-spi's launcher on demand and hands it its environment: the
    # accessibility status then lives in memory, never in the user's settings, and no X server
    # is told about the bus.
    GSETTINGS_BACKEND=memory env -u DISPLAY -u WAYLAND_DISPLAY dbus-daemon --session --fork \
        --nopidfile --print-address=3 --print-pid=4 \
        3>"$XSESSION_DIR/session-bus" 4>"$XSESSION_DIR/session-bus.pid" ||
        Fail "the session bus did not start"
    XSESSION_PIDS+=("$(cat "$XSESSION_DIR/session-bus.pid")")
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$XSESSION_DIR/session-bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# Switches accessibility on, as a screen reader does when it starts: at-spi's bus launcher starts
# the accessibility bus and its registry, and Qt programs started from now on join it.
StartAccessibilityBus() {
    StartSessionBus
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null || Fail "the accessibility bus did not start"
    # The launcher answers before its bus and registry are up; a program that meets neither
    # stays out of the tree for good, so wait until the registry answers on the bus.
    WaitFor 300 RegistryAnswers || Fail "the accessibility registry did not start"
}

RegistryAnswers() {
    local address
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress) || return 1
    dbus-send --bus="${address// /}" --print-reply --dest=org.a11y.atspi.Registry \
        /org/a11y/atspi/accessible/root org.freedesktop.DBus.Properties.Get \
        string:org.a11y.atspi.Accessible string:ChildCount >/dev/null
}
