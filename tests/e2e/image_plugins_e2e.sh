#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The pictures travel as pixels: from start to close, through a deal that paints the start
# picture's click, the game opens no image plugin and does not even look for one.
set -euo pipefail
exe=$1
source "$(dirname "$0")/../../tools/lib/xsession.sh"
StartXSession
StartTracedApp -e trace=open,openat,stat,newfstatat,statx,access "$exe"
ClickAt $StartPictureX $StartPictureY
sleep 0.5
CloseApp

# The trace must show Qt's plugins at all, or a clean result would prove nothing.
grep -qF '/plugins/platforms/' "$APP_TRACE" || Fail "the trace shows no plugin lookup at all"
image_plugins=$(grep -E '/plugins/(imageformats|iconengines)\b|libq(gif|ico)\.so' "$APP_TRACE" || true)
[ -z "$image_plugins" ] || Fail "image plugins looked up or opened:
$image_plugins"
echo "image plugins: none"
