#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The real executable in GNOME's environment, with Qt's GTK platform theme installed, as Debian
# installs it with Qt (libqt6gui6 recommends it): the game must not start GTK, which Qt's theme
# would (a second display connection, GTK's theme, the accessibility bridge), and it says
# nothing on stderr, where GTK and Qt's GNOME theme would warn.
set -euo pipefail
exe=$1
source "$(dirname "$0")/../harness/xsession.sh"
LoadGeometry "$exe"
StartXSession
UseRuntimeDir
export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=x11
StartApp "$exe"

maps=$(cat "/proc/$GAME_PID/maps")
# The theme is looked for beside the platform plugin that the game loaded; without it this test
# could not see what it guards against.
platform=$(grep -oE '/[^ ]*/platforms/libqxcb\.so' <<<"$maps" | head -n 1) ||
    Fail "the game runs without Qt's X11 platform plugin"
theme=$(dirname "$(dirname "$platform")")/platformthemes/libqgtk3.so
[ -e "$theme" ] || Lacks "Qt's GTK platform theme, $theme (qt6-gtk-platformtheme)"
gtk=$(grep -oE '/[^ ]*lib(gtk-3|gdk-3|qgtk3|atk-bridge-2\.0)\.so[^ ]*' <<<"$maps" | sort -u || true)
[ -z "$gtk" ] || Fail "under GNOME the game has GTK mapped: $gtk"
CloseApp
AppSaidNothing "under GNOME"
echo "GNOME environment end-to-end: all checks passed"
