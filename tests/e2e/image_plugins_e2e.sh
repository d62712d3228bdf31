#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The pictures travel as pixels: from start to close, through a deal that paints the start
# picture's click, the game opens no image plugin and does not even look for one.
set -euo pipefail
exe=$1
source "$(dirname "$0")/../../tools/lib/xsession.sh"
StartXSession
export XDG_RUNTIME_DIR="$XSESSION_DIR/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# LeakSanitizer cannot run under ptrace; the other tests look for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
trace=$XSESSION_DIR/trace
StartApp strace -f -qq -o "$trace" -e trace=open,openat,stat,newfstatat,statx,access "$exe"
ClickAt $StartPictureX $StartPictureY
sleep 0.5
CloseApp

# The trace must show Qt's plugins at all, or a clean result would prove nothing.
grep -qF '/plugins/platforms/' "$trace" || Fail "the trace shows no plugin lookup at all"
image_plugins=$(grep -E '/plugins/(imageformats|iconengines)\b|libq(gif|ico)\.so' "$trace" || true)
[ -z "$image_plugins" ] || Fail "image plugins looked up or opened:
$image_plugins"
echo "image plugins: none"
