#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The real executable under GNOME Shell: GNOME has no taskbar, and its Alt+Tab, overview and
# dash all leave out a window in the skip-taskbar state, so there the window must not carry it
# and the Shell's own list of windows must hold it. GNOME Shell places the client area below its
# top bar and its title bar.
set -euo pipefail
exe=$(realpath "$1")
source "$(dirname "$0")/../harness/desktopsession.sh"
LoadGeometry "$exe"
StartGnomeShell
StartApp "$exe"

props=$(xprop -id "$APP_WINDOW")
! grep -q '_NET_WM_STATE_SKIP_TASKBAR' <<<"$props" ||
    Fail "under GNOME Shell the window is in the skip-taskbar state: $props"
Listed() { ShellWindows | grep -qxF "$TITLE"; }
WaitFor Listed || Fail "GNOME Shell's windows are not $TITLE's: $(ShellWindows 2>&1)"
grep -q "^WM_NAME(.*) = \"$TITLE\"\$" <<<"$props" || Fail "title is not $TITLE"
CloseApp
echo "GNOME Shell end-to-end: all checks passed"
