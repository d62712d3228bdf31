#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The window names its desktop entry wherever a desktop looks: on Wayland (sway) its app id is
# the entry's name, by which compositors and task lists find the game's name, icon and
# launcher; on X11 its WM_CLASS is the entry's StartupWMClass, by which GNOME Shell and others
# match window and entry.
set -euo pipefail
exe=$(realpath "$1")
entry=$(realpath "$2")
source "$(dirname "$0")/../harness/desktopsession.sh"
name=$(basename "$entry" .desktop)
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wm_class" ] || Fail "$entry names no StartupWMClass"

StartXSessionWithApp "$exe"
props=$(xprop -id "$APP_WINDOW" WM_CLASS)
# WM_CLASS holds the instance, then the class; a desktop matches StartupWMClass to either.
grep -qE "^WM_CLASS\(STRING\) = (\"$wm_class\", \".*\"|\".*\", \"$wm_class\")$" <<<"$props" ||
    Fail "on X11, $props does not hold the desktop entry's StartupWMClass, $wm_class"
CloseApp

UseRuntimeDir
StartSway 1
unset DISPLAY
export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway
StartApp "$exe"
ipc=$(compgen -G "$XSESSION_DIR/sway-runtime/sway-ipc.*.sock" | head -n 1) ||
    Fail "sway has no IPC socket"
# The app ids of the views that sway's tree holds, a line each, as title, then app id.
views=$(swaymsg -s "$ipc" -r -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("pid") and node.get("app_id") is not None:
        print(node.get("name"), node["app_id"], sep="\t")
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))')
grep -qx "$TITLE	$name" <<<"$views" ||
    Fail "on sway, the window's app id is not $name; sway's views: $views"
TerminateApp
AppSaidNothing
echo "app id end-to-end: all checks passed"
