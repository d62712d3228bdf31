# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# A private accessibility bus, where assistive technology reads the game as a screen reader
# would. Source it after tests/harness/xsession.sh; StartAccessibilityBus starts the session's
# bus too, and everything started here ends with the session.

# A pid namespace of its own, with a /proc of its own, where a command sees no process but its
# own and those it starts: Orca refuses to start where it sees another Orca of its user (it
# asks pgrep), whatever session that one serves, so each test's Orca gets one and any number of
# them run at once, beside a user's own. Root needs no user namespace for it; another user maps
# itself alone. Says in one line where the machine cannot.
NeedOwnPidNamespace() {
    OWN_PID_NAMESPACE=(--pid --fork --kill-child --mount-proc)
    [ "$(id -u)" -eq 0 ] || OWN_PID_NAMESPACE+=(--map-current-user)
    unshare "${OWN_PID_NAMESPACE[@]}" true 2>/dev/null ||
        CannotRun "a pid namespace of its own: unshare --pid --mount-proc fails here"
}

# Runs the command in such a namespace, which ends with it; meant for Background. unshare holds
# off SIGTERM while its command runs, so the shell around it, which the session ends as it ends
# its other processes, ends unshare by force, and unshare's end ends the command.
InOwnPidNamespace() {
    unshare "${OWN_PID_NAMESPACE[@]}" "$@" &
    namespaced=$!
    trap 'kill -KILL "$namespaced"; wait "$namespaced"' TERM
    wait "$namespaced"
}

# Offers at-spi's bus launcher on the session's bus, which starts it on demand, as a desktop
# session does; nothing is started yet, and the accessibility status is off.
OfferAccessibilityBus() {
    # The launcher puts the accessibility bus's socket in the runtime folder, which must be the
    # session's own, or two sessions would meet at one socket; it keeps the accessibility status
    # in memory, never in the user's settings.
    UseRuntimeDir
    mkdir -p "$XSESSION_DIR/session-bus/services"
    cat >"$XSESSION_DIR/session-bus/services/org.a11y.Bus.service" <<SERVICE
[D-BUS Service]
Name=org.a11y.Bus
Exec=/usr/bin/env GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher
SERVICE
    StartSessionBus
}

# Starts the accessibility bus and its registry with the status off, as a desktop session does
# before a screen reader is switched on: programs may find the bus, but are told that no
# assistive technology runs.
StartAccessibilityBusSwitchedOff() {
    OfferAccessibilityBus
    WaitFor RegistryAnswers || Fail "the accessibility registry did not start"
}

# Switches accessibility on, as a screen reader does when it starts: the session's bus starts
# at-spi's bus launcher on demand, which starts the accessibility bus and its registry, and Qt
# programs started from now on join it.
StartAccessibilityBus() {
    OfferAccessibilityBus
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null || Fail "the accessibility bus did not start"
    # The launcher answers before its bus and registry are up; a program that meets neither
    # stays out of the tree for good, so wait until the registry answers on the bus.
    WaitFor RegistryAnswers || Fail "the accessibility registry did not start"
}

# Someone started the accessibility bus's launcher, and its registry answers.
AccessibilityBusRuns() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q true && RegistryAnswers
}

RegistryAnswers() {
    local address
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress) || return 1
    dbus-send --bus="${address// /}" --print-reply --dest=org.a11y.atspi.Registry \
        /org/a11y/atspi/accessible/root org.freedesktop.DBus.Properties.Get \
        string:org.a11y.atspi.Accessible string:ChildCount >/dev/null
}
