#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# With no David face installed the game still starts and draws every text, in a serif face.
set -euo pipefail
exe=$1
export FONTCONFIG_FILE=$2
source "$(dirname "$0")/../harness/xsession.sh"
LoadGeometry "$exe"
fc-match David | grep -qv CLM || Fail "the font configuration still offers a David face"
StartXSession
StartApp "$exe"
Screenshot "$XSESSION_DIR/screen.png"
for k in $(seq 1 15); do
    HasInk "$XSESSION_DIR/screen.png" "$(CellBox "$k" 2)" || Fail "cell $k shows no text"
done
HasInk "$XSESSION_DIR/screen.png" "$(SecondsBox)" || Fail "the clock shows no text"
CloseApp
echo "without David: all checks passed"
