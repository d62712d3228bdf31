#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# A start that works costs the X server one connection, Qt's own, whatever the form of DISPLAY:
# the game checks the display only once Qt has given up on it. Counted here as X connection
# set-ups, each of which begins with the byte order, a pad and version 11.
set -euo pipefail
exe=$1
source "$(dirname "$0")/../harness/xsession.sh"
LoadGeometry "$exe"
# Listening on TCP too, so that a DISPLAY naming a host reaches the same server.
StartXServer -listen tcp
number=${DISPLAY#:}
PrepareTrace

# Each form of DISPLAY that the release's libxcb takes for this server: libxcb 1.17 reads
# unix:N as the path of a socket, so no X client reaches the server so named there.
cases=0
for display in ":$number" ":$number.0" "unix:$number" "127.0.0.1:$number" "localhost:$number.0"; do
    DISPLAY=$display xdpyinfo >/dev/null 2>&1 || {
        echo "note: no X client reaches the server as DISPLAY=$display here; not a case"
        continue
    }
    cases=$((cases + 1))
    DISPLAY=$display StartTracedApp -e trace=write,writev,sendmsg,sendto "$exe"
    TerminateApp
    counted=$(grep -cF 'l\0\v\0' "$APP_TRACE" || true)
    [ "$counted" -eq 1 ] || Fail "with DISPLAY=$display $counted X connections were set up, not 1"
done
[ "$cases" -ge 3 ] || Fail "only $cases forms of DISPLAY reach the server"
echo "display check: one connection with each of $cases forms of DISPLAY"
