#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The pictures travel as pixels: from start to close, through a deal that paints the start
# picture's click, the game opens no image plugin and does not even look for one.
set -euo pipefail
exe=$1
source "$(dirname "$0")/../harness/xsession.sh"
LoadGeometry "$exe"
StartXSession
StartTracedApp -e trace=open,openat,stat,newfstatat,statx,access "$exe"
shots=$XSESSION_DIR
Crops() { Crop "$1" "$(BoardBox)" "$2-board.png" && Crop "$1" "$(SecondsBox)" "$2-seconds.png"; }
Differs() { ! SameImages "$1" "$2"; }

StartShown() { HasInk "$1" "$(CellBox 12 2)" && Crops "$1" "$shots/start"; }
ScreenShows "$shots/start.png" StartShown || Fail "the board never showed"
ClickAt $StartPictureX $StartPictureY
# The deal repaints the cells at once; the clock's first tick, a second later, repaints lbls,
# which the start picture overlaps, and so the picture too.
DealtAndTicked() {
    Crops "$1" "$shots/now" &&
        Differs "$shots/start-board.png" "$shots/now-board.png" &&
        Differs "$shots/start-seconds.png" "$shots/now-seconds.png"
}
ScreenShows "$shots/dealt.png" DealtAndTicked || Fail "the deal or the clock's first tick never showed"
CloseApp

# The trace must show Qt's plugins at all, or a clean result would prove nothing.
grep -qF '/plugins/platforms/' "$APP_TRACE" || Fail "the trace shows no plugin lookup at all"
image_plugins=$(grep -E '/plugins/(imageformats|iconengines)\b|libq(gif|ico)\.so' "$APP_TRACE" || true)
[ -z "$image_plugins" ] || Fail "image plugins looked up or opened:
$image_plugins"
echo "image plugins: none"
