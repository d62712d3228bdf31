#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Through a short play (a deal, some moves, some ticks, the close), traced with every process it
# starts, the game: connects no socket but to its display and to the session's bus; opens no
# network socket and binds none; opens no file for writing outside /dev, /proc and /tmp; and
# starts, or tries to start, no other program, a bus of its own among them. Fontconfig's cache
# belongs to the system: a stale one, which the game's first text rewrites (another program may
# have left it so at any moment, one under libfaketime among them), is not the game writing a
# file.
set -euo pipefail
exe=$1
source "$(dirname "$0")/../harness/xsession.sh"
LoadGeometry "$exe"
StartXSession
StartTracedApp -e trace=open,openat,creat,socket,connect,bind,execve "$exe"

Screenshot "$XSESSION_DIR/screen.png"
Crop "$XSESSION_DIR/screen.png" "$(SecondsBox)" "$XSESSION_DIR/seconds.png"
ClickAt $StartPictureX $StartPictureY
for cell in 12 16 15 16 12; do ClickCell "$cell"; done
# Some ticks: the seconds field changes twice after the deal.
AwaitTick "$XSESSION_DIR/seconds.png" "$XSESSION_DIR/seconds-1.png" || Fail "the clock did not tick"
AwaitTick "$XSESSION_DIR/seconds-1.png" "$XSESSION_DIR/seconds-2.png" || Fail "the clock ticked only once"
CloseApp

display_socket="/tmp/.X11-unix/X${DISPLAY#:}"
bad_opens=$(grep -E '\b(open|openat|creat)\(' "$APP_TRACE" | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND|creat\(' |
    grep -vE '"/(dev|proc|tmp|var/cache/fontconfig)/' || true)
[ -z "$bad_opens" ] || Fail "files opened for writing:
$bad_opens"
ip_sockets=$(grep -E 'socket\(AF_(INET|INET6|PACKET)' "$APP_TRACE" || true)
[ -z "$ip_sockets" ] || Fail "network sockets opened:
$ip_sockets"
other_connects=$(grep -E '\bconnect\(' "$APP_TRACE" | grep -vF -e "sun_path=@\"$display_socket\"" \
    -e "sun_path=\"$display_socket\"" -e "sun_path=\"$SESSION_BUS_SOCKET\"" || true)
[ -z "$other_connects" ] || Fail "connections other than the display's and the session bus's:
$other_connects"
bound=$(grep -E '\bbind\(' "$APP_TRACE" || true)
[ -z "$bound" ] || Fail "sockets bound: $bound"
# The first is strace starting the game.
programs=$(grep -E '\bexecve\(' "$APP_TRACE" | tail -n +2)
[ -z "$programs" ] || Fail "other programs started:
$programs"
grep -qF "$display_socket" "$APP_TRACE" || Fail "the trace shows no display connection at all"
echo "syscalls: all checks passed"
