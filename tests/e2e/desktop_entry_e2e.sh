#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The menu entry that `cmake --install` puts in place files the game where a desktop's menu
# shows games of its kind, Game and LogicGame (desktop-file-validate takes an entry with no
# categories at all), and its Exec line, run as a menu runs it, opens the game's window.
# Usage: desktop_entry_e2e.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "$0")/../harness/xsession.sh"
LoadGeometry "$build/geometry.sh"
root=$XSESSION_DIR/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
entries=("$root"/usr/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || Fail "the install holds not one desktop entry: ${entries[*]}"

# The value of the key $1 in the entry's [Desktop Entry] group.
Key() {
    awk -v key="$1" '/^\[/ { group = $0 } group == "[Desktop Entry]" && index($0, key "=") == 1 {
        print substr($0, length(key) + 2) }' "${entries[0]}"
}
IFS=';' read -r -a categories <<<"$(Key Categories)"
for wanted in Game LogicGame; do
    printf '%s\n' "${categories[@]}" | grep -qxF "$wanted" ||
        Fail "the desktop entry's categories, '$(Key Categories)', leave out $wanted"
done

# A menu drops the field codes and finds the program on the PATH.
read -r -a command <<<"$(Key Exec | sed 's/ *%[fFuUdDnNickvm]//g')"
[ ${#command[@]} -gt 0 ] || Fail "the desktop entry has no Exec line"
StartXSession
PATH="$root/usr/bin:$PATH" StartApp "${command[@]}"
CloseApp
echo "desktop entry: in ${categories[*]}, and its Exec line opens the window"
