#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Thousands of random clicks over the whole window, deals among them: the game stays up and
# the board still shows fifteen different tiles and one blank.
set -euo pipefail
exe=$1
source "$(dirname "$0")/../harness/xsession.sh"
StartXSessionWithApp "$exe"
shots=$XSESSION_DIR

Screenshot "$shots/start.png"
for k in $(seq 1 16); do Crop "$shots/start.png" "$(CellBox "$k")" "$shots/start-$k.png"; done

# Bounded: 3000 clicks in batches of 200, one xdotool call a batch, a deal in the middle of each.
RANDOM=4242
for batch in $(seq 1 15); do
    args=()
    for i in $(seq 1 200); do
        if [ "$i" -eq 100 ]; then
            x=$StartPictureX y=$StartPictureY
        else
            x=$((RANDOM % CLIENT_WIDTH)) y=$((RANDOM % CLIENT_HEIGHT))
        fi
        args+=(mousemove $((CLIENT_LEFT + x)) $((CLIENT_TOP + y)) click --delay 1 1)
    done
    timeout "$WAIT_SECONDS" xdotool "${args[@]}" || Fail "xdotool failed in batch $batch"
    kill -0 "$APP_PID" 2>/dev/null || Fail "$TITLE died during batch $batch"
done
# Wait until the board stops changing: the clicks still queued have all been handled.
BoardSettled() {
    Screenshot "$shots/after.png"
    Crop "$shots/after.png" "$(BoardBox)" "$shots/board-now.png"
    local settled=1
    [ -f "$shots/board-before.png" ] && SameImages "$shots/board-now.png" "$shots/board-before.png" &&
        settled=0
    mv "$shots/board-now.png" "$shots/board-before.png"
    return $settled
}
WaitFor BoardSettled || Fail "the board never stopped changing"

# Each cell now looks exactly like one cell of the start-up screen, and no two alike.
seen=()
for k in $(seq 1 16); do
    Crop "$shots/after.png" "$(CellBox "$k")" "$shots/after-$k.png"
    match=""
    for j in $(seq 1 16); do
        if SameImages "$shots/after-$k.png" "$shots/start-$j.png"; then
            match=$j
            break
        fi
    done
    [ -n "$match" ] || Fail "cell $k shows no tile of the start-up screen"
    for s in "${seen[@]}"; do [ "$s" != "$match" ] || Fail "tile $match shows twice"; done
    seen+=("$match")
done
CloseApp
echo "click storm: all checks passed (3000 clicks)"
