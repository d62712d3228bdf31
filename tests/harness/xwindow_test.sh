#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The start wait takes, among the visible windows of the game's title, the one whose
# _NET_WM_PID is the command StartApp started or a process under it, in whichever order the
# search finds them: never a frame that another client draws with the same title, as
# mutter-x11-frames does, nor a window that gives no process.
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
TITLE=Mavrilo
# A wrapper that runs the game as its child, as strace does, and a process of no one's, as the
# frames' client is.
Background wrapper.log bash -c 'sleep 60 & echo $! >"$XSESSION_DIR/child"; wait'
APP_PID=$LAST_PID
Background other.log sleep 60
other=$LAST_PID
WaitFor test -s "$XSESSION_DIR/child" || Fail "the wrapper started no child"
child=$(<"$XSESSION_DIR/child")
XSESSION_PIDS+=("$child")

# xdotool as the X server answers for the windows of FAKE_WINDOWS, each id:pid, in that order;
# a window without a pid has none to give.
xdotool() {
    local window
    case $1 in
        search) for window in $FAKE_WINDOWS; do echo "${window%%:*}"; done ;;
        getwindowpid)
            for window in $FAKE_WINDOWS; do
                [ "${window%%:*}" = "$2" ] && [ -n "${window#*:}" ] && echo "${window#*:}" && return 0
            done
            echo "window $2 has no pid" >&2
            return 1
            ;;
    esac
}

cases=0
while IFS='|' read -r windows expected; do
    [ -n "$windows" ] || continue
    cases=$((cases + 1))
    chosen=$(FAKE_WINDOWS=$windows AppXWindow) || chosen=none
    [ "$chosen" = "$expected" ] || Fail "of the windows $windows, $chosen was taken, not $expected"
done <<EOF_CASES
1:$other 2:$child|2
2:$child 1:$other|2
1:$APP_PID|1
1: 2:$child|2
1:|none
1:$other|none
1:$$|none
1:1|none
EOF_CASES
echo "the game's X11 window: all $cases choices made"
