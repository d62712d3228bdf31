# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Message buses of a private session's own, as a desktop session starts them. Without one, a
# program looks for the caller's bus, or has libdbus start a bus of its own through dbus-launch
# (where dbus-x11 is installed), which outlives it.
# Sourced by xsession.sh, whose XSESSION_DIR and XSESSION_BUSES it uses, and fail.sh.

# Starts a bus whose socket, configuration and log live in $XSESSION_DIR/$1, and sets BUS_ADDRESS
# and BUS_PID. Services that it may start on demand go in $XSESSION_DIR/$1/services, as D-Bus
# .service files; the bus and they end with the session.
StartBus() {
    local dir=$XSESSION_DIR/$1
    mkdir -p "$dir/services"
    cat >"$dir/bus.conf" <<EOF
<busconfig>
  <type>session</type>
  <listen>unix:path=$dir/socket</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$dir/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
    dbus-daemon --config-file="$dir/bus.conf" --nofork --print-address=3 3>"$dir/address" \
        2>"$dir/bus.log" &
    BUS_PID=$!
    XSESSION_BUSES+=("$BUS_PID")
    AwaitStart "the bus in $dir" "$BUS_PID" test -s "$dir/address"
    BUS_ADDRESS=$(head -n 1 "$dir/address")
}

# Ends the bus $1 and the services it started.
StopBus() {
    local service
    if OfSession "$1"; then
        for service in $(pgrep -P "$1"); do kill "$service" 2>/dev/null || true; done
        kill "$1" 2>/dev/null || true
    fi
    wait "$1" 2>/dev/null || true
}

# The session bus, replacing any of the caller's; a session that has one already keeps it.
StartSessionBus() {
    [ -z "${SESSION_BUS_PID:-}" ] || return 0
    StartBus session-bus
    SESSION_BUS_PID=$BUS_PID
    SESSION_BUS_SOCKET=$XSESSION_DIR/session-bus/socket
    export DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS
}
