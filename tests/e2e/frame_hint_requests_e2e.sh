#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The frame hints ask for their atoms in one go, so that the server is waited on once: the
# request for one of them travels in the same write as the requests for the others.
set -euo pipefail
exe=$1
source "$(dirname "$0")/../harness/xsession.sh"
LoadGeometry "$exe"
StartXSession
StartTracedApp -s 65536 -e trace=write,writev,sendmsg,sendto "$exe"
TerminateApp

# The last such write, should Qt ever ask for the atom itself at its start.
last=$(grep -F '_NET_WM_STATE_SKIP_TASKBAR' "$APP_TRACE" | tail -n 1)
[ -n "$last" ] || Fail "the trace shows no request for _NET_WM_STATE_SKIP_TASKBAR"
rest=${last//_NET_WM_STATE_SKIP_TASKBAR/}
for atom in _NET_WM_STATE _MOTIF_WM_HINTS; do
    [[ $rest == *"$atom"* ]] || Fail "$atom was asked for apart from _NET_WM_STATE_SKIP_TASKBAR"
done
echo "frame hint requests: all checks passed"
