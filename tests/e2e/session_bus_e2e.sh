#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# A private session brings a session bus of its own, whether or not its caller has one: the game
# talks to the session's bus and never to the caller's, so it has no reason to start a bus of
# its own (which libdbus would, through dbus-x11's dbus-launch, with none at hand); and once the
# session has ended nothing of it is left running, while the caller's bus runs on.
set -euo pipefail
exe=$1
source "$(dirname "$0")/../harness/xsession.sh"
LoadGeometry "$exe"

# One session, run by this script again: the game under a trace of its connections.
if [ "${2:-}" = in-session ]; then
    echo "$XSESSION_DIR" >"$3"
    StartXSession
    StartTracedApp -e trace=connect "$exe"
    CloseApp
    grep -qF "sun_path=\"$SESSION_BUS_SOCKET\"" "$APP_TRACE" ||
        Fail "the game never connected to the session's bus: $(grep -F 'sun_path=' "$APP_TRACE")"
    ! grep -qF "sun_path=\"$4\"" "$APP_TRACE" || Fail "the game connected to the caller's bus"
    exit 0
fi

# The caller's own bus, as a desktop gives one to every program started in it.
StartBus callers-bus
callers_bus=$BUS_ADDRESS
callers_socket=$XSESSION_DIR/callers-bus/socket
CallersBusAnswers() {
    dbus-send --bus="$callers_bus" --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.GetId >/dev/null
}

# What the caller has, and its environment as env takes it.
while IFS='|' read -r what environment; do
    record=$XSESSION_DIR/session
    env "$environment" "$0" "$exe" in-session "$record" "$callers_socket" ||
        Fail "with a caller that has $what, the session failed"
    session=$(cat "$record")
    left=$(XSESSION_DIR=$session SessionProcesses)
    [ -z "$left" ] || Fail "with a caller that has $what, the session left these running:
$(ps -o pid,ppid,args -p "$(paste -sd, <<<"$left")")"
    CallersBusAnswers || Fail "with a caller that has $what, the session ended the caller's bus"
done <<EOF_CASES
no bus|-uDBUS_SESSION_BUS_ADDRESS
a bus of its own|DBUS_SESSION_BUS_ADDRESS=$callers_bus
EOF_CASES
echo "session bus: the session's own, in both cases"
