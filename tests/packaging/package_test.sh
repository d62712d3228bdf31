#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The Debian package that CPack builds: lintian's verdict, its control fields, its files, its
# changelog, and its executable opening the window when unpacked.
# Usage: package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
source "$(dirname "$0")/../../tools/lib/xsession.sh"
scratch=$XSESSION_DIR

(cd "$build" && umask 022 && cpack -G DEB -B "$scratch/cpack" >/dev/null) || Fail "cpack failed"
deb=$(find "$scratch/cpack" -maxdepth 1 -name 'mavrilo_*.deb' | head -n 1)
[ -n "$deb" ] || Fail "cpack made no mavrilo .deb"

# Info tags are shown but pass; errors and warnings fail.
lintian -I -E --pedantic --fail-on error,warning "$deb" 2>/dev/null ||
    Fail "lintian finds errors or warnings: $(lintian -I -E --pedantic "$deb" 2>&1)"

info=$(dpkg-deb -I "$deb")
Field() { awk -v f="$1:" '$1 == f { $1 = ""; sub(/^ /, ""); print }' <<<"$info"; }
Names() { tr ',' '\n' <<<"$1" | sed 's/^ *//; s/ .*//'; }
[ "$(Field Package)" = mavrilo ] || Fail "package name: $(Field Package)"
[ "$(Field Version)" = "$version" ] || Fail "version: $(Field Version), not $version"
[ "$(Field Section)" = games ] || Fail "section: $(Field Section)"
[ "$(Field Architecture)" = "$(dpkg --print-architecture)" ] || Fail "architecture: $(Field Architecture)"
depends=$(Field Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libxcb1 libc6 libstdc++6; do
    Names "$depends" | grep -qxF "$needed" || Fail "Depends lacks $needed: $depends"
done
# The game draws in a serif face without culmus: a recommendation, not a dependency.
! Names "$depends" | grep -qxF culmus || Fail "Depends names culmus: $depends"
Names "$(Field Recommends)" | grep -qxF culmus || Fail "Recommends lacks culmus: $(Field Recommends)"
# Without Qt's Wayland plugin the game still runs wherever X11 is there, XWayland included.
! Names "$depends, $(Field Recommends)" | grep -qxF qt6-wayland ||
    Fail "qt6-wayland is more than suggested: $depends; $(Field Recommends)"
Names "$(Field Suggests)" | grep -qxF qt6-wayland || Fail "Suggests lacks qt6-wayland: $(Field Suggests)"
grep -q '^ Description: sliding-tile puzzle' <<<"$info" || Fail "no description"

# Debian's games go to /usr/games, and a package carries its changelog.
source "$(dirname "$0")/installed_files.sh"
expected="usr/games/mavrilo
usr/share/doc/mavrilo/changelog.gz
$(DataFiles)"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | LC_ALL=C sort)
[ "$files" = "$(LC_ALL=C sort <<<"$expected")" ] || Fail "packaged files differ:
$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$files"))"
# Every member, whatever the builder's umask: root's, directories and the game 0755, the rest 0644.
odd=$(dpkg-deb -c "$deb" | awk '{
    want = "-rw-r--r--"
    if ($1 ~ /^d/) want = "drwxr-xr-x"
    if ($6 == "./usr/games/mavrilo") want = "-rwxr-xr-x"
    if ($1 != want || $2 != "root/root") print
}')
[ -z "$odd" ] || Fail "members with other modes or owners:
$odd"

dpkg-deb -x "$deb" "$scratch/root"
changelog=$scratch/root/usr/share/doc/mavrilo/changelog.gz
zcat "$changelog" >"$scratch/changelog"
[ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)" = "$version" ] ||
    Fail "the changelog's newest entry is not $version"
# gzip -n: no file name and no time stamp in the header.
[ "$(od -An -tx1 -j3 -N5 "$changelog" | tr -d ' ')" = 0000000000 ] ||
    Fail "changelog.gz keeps a name or a time stamp"

StartXSession
StartApp "$scratch/root/usr/games/mavrilo"
CloseApp
echo "package: all checks passed"
