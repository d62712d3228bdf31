#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# A start that works costs the X server one connection, Qt's own, whatever the form of DISPLAY:
# the game checks the display only once Qt has given up on it. Counted here as X connection
# set-ups, each of which begins with the byte order, a pad and version 11.
set -euo pipefail
exe=$1
source "$(dirname "$0")/../../tools/lib/xsession.sh"
# Listening on TCP too, so that a DISPLAY naming a host reaches the same server.
Xvfb -displayfd 3 -screen 0 800x600x24 -listen tcp 3>"$XSESSION_DIR/display" \
    2>"$XSESSION_DIR/xvfb.log" &
XSESSION_PIDS+=($!)
WaitFor 100 test -s "$XSESSION_DIR/display" || Fail "Xvfb did not start: $(cat "$XSESSION_DIR/xvfb.log")"
number=$(head -n 1 "$XSESSION_DIR/display")
PrepareTrace

# DISPLAY, then how many connections are set up before the window shows.
while read -r display setups; do
    trace=$APP_TRACE-$display
    DISPLAY=$display strace -f -qq -o "$trace" -e trace=write,writev,sendmsg,sendto "$exe" \
        >"$XSESSION_DIR/app.log" 2>&1 &
    app=$!
    XSESSION_PIDS+=("$app")
    DISPLAY=$display timeout 60 xdotool search --sync --onlyvisible --name '^Mavrilo$' >/dev/null ||
        Fail "with DISPLAY=$display no window appeared: $(cat "$XSESSION_DIR/app.log")"
    # Ending the game ends strace too; strace itself would only detach.
    kill -TERM "$(pgrep -P "$app")"
    wait "$app" || true
    counted=$(grep -cF 'l\0\v\0' "$trace" || true)
    [ "$counted" -eq "$setups" ] ||
        Fail "with DISPLAY=$display $counted X connections were set up, not $setups"
done <<EOF_CASES
:$number 1
:$number.0 1
unix:$number 1
127.0.0.1:$number 1
localhost:$number.0 1
EOF_CASES
echo "display check: all checks passed"
