#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The Debian package that CPack builds: its control fields, its files, and its executable
# opening the window when unpacked.
set -euo pipefail
build=$1
source "$(dirname "$0")/../../tools/lib/xsession.sh"
scratch=$XSESSION_DIR

(cd "$build" && cpack -G DEB -B "$scratch/cpack" >/dev/null) || Fail "cpack failed"
deb=$(find "$scratch/cpack" -maxdepth 1 -name 'mavrilo_*.deb' | head -n 1)
[ -n "$deb" ] || Fail "cpack made no mavrilo .deb"

info=$(dpkg-deb -I "$deb")
Field() { awk -v f="$1:" '$1 == f { $1 = ""; sub(/^ /, ""); print }' <<<"$info"; }
[ "$(Field Package)" = mavrilo ] || Fail "package name: $(Field Package)"
[ "$(Field Version)" = 1.0.0 ] || Fail "version: $(Field Version)"
[ "$(Field Section)" = games ] || Fail "section: $(Field Section)"
[ "$(Field Architecture)" = "$(dpkg --print-architecture)" ] || Fail "architecture: $(Field Architecture)"
depends=$(Field Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for needed in culmus libqt6widgets6 libqt6gui6 libqt6core6 libxcb1 libc6 libstdc++6; do
    grep -qxF "$needed" <<<"$names" || Fail "Depends lacks $needed: $depends"
done
grep -q '^ Description: sliding-tile puzzle' <<<"$info" || Fail "no description"

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | LC_ALL=C sort)
for file in usr/bin/mavrilo usr/share/applications/org.mavrilo.Mavrilo.desktop \
    usr/share/metainfo/org.mavrilo.Mavrilo.metainfo.xml usr/share/man/man6/mavrilo.6.gz \
    usr/share/icons/hicolor/32x32/apps/mavrilo.png; do
    grep -qx "$file" <<<"$files" || Fail "the package lacks $file"
done
[ "$(wc -l <<<"$files")" -eq 7 ] || Fail "the package holds other files too: $files"

dpkg-deb -x "$deb" "$scratch/root"
StartXSession
StartApp "$scratch/root/usr/bin/mavrilo"
CloseApp
echo "package: all checks passed"
