#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Through a short play (a deal, some moves, some ticks, the close) the game opens no socket
# but its display connection and opens no file for writing outside /dev, /proc and /tmp.
set -euo pipefail
exe=$1
source "$(dirname "$0")/../../tools/lib/xsession.sh"
LoadGeometry "$exe"
StartXSession
# Fontconfig's cache belongs to the system: a stale one, which the game's first text would
# rewrite, is not the game writing a file.
fc-cache
StartTracedApp -e trace=open,openat,creat,socket,connect,bind "$exe"

ClickAt $StartPictureX $StartPictureY
for cell in 12 16 15 16 12; do ClickCell "$cell"; done
sleep 2.5
CloseApp

display_socket="/tmp/.X11-unix/X${DISPLAY#:}"
bad_opens=$(grep -E '\b(open|openat|creat)\(' "$APP_TRACE" | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND|creat\(' |
    grep -vE '"/(dev|proc|tmp)/' || true)
[ -z "$bad_opens" ] || Fail "files opened for writing:
$bad_opens"
ip_sockets=$(grep -E 'socket\(AF_(INET|INET6|PACKET)' "$APP_TRACE" || true)
[ -z "$ip_sockets" ] || Fail "network sockets opened:
$ip_sockets"
other_connects=$(grep -E '\bconnect\(' "$APP_TRACE" | grep -vF "sun_path=@\"$display_socket\"" |
    grep -vF "sun_path=\"$display_socket\"" || true)
[ -z "$other_connects" ] || Fail "connections other than the display's:
$other_connects"
bound=$(grep -E '\bbind\(' "$APP_TRACE" || true)
[ -z "$bound" ] || Fail "sockets bound: $bound"
grep -qF "$display_socket" "$APP_TRACE" || Fail "the trace shows no display connection at all"
echo "syscalls: all checks passed"
