#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# What tools/package made: every file of the upload, lintian's verdict on it, the binary
# package's control fields, files and modes, one version and one date wherever they show, and
# its executable opening the window when unpacked.
# Usage: package_test.sh SOURCE_DIR PACKAGE_DIR VERSION
set -euo pipefail
source_dir=$1
package_dir=$2
version=$3
source "$(dirname "$0")/../harness/xsession.sh"
LoadGeometry "$package_dir/../geometry.sh"
scratch=$XSESSION_DIR
arch=$(dpkg --print-architecture)

for file in mavrilo_$version.dsc mavrilo_$version.tar.xz mavrilo_${version}_$arch.deb \
    mavrilo-dbgsym_${version}_$arch.deb mavrilo_${version}_$arch.buildinfo \
    mavrilo_${version}_$arch.changes; do
    [ -s "$package_dir/$file" ] || Fail "tools/package made no $file"
done
deb=$package_dir/mavrilo_${version}_$arch.deb
changes=$package_dir/mavrilo_${version}_$arch.changes

# The source and the binaries together, with every finding lintian has, pedantic and
# experimental ones included: each fails (an override that matches nothing too), but for an
# older release's findings that findings.sh names.
SOURCE_DIR=$source_dir
source "$(dirname "$0")/findings.sh"
source "$SOURCE_DIR/tools/lib/debian_release.sh"
release=$(MachineRelease) || Fail "apt's configuration names no Debian release"
# Lintian's status tells errors found from errors met only in some versions, so a word of its
# own on stderr, but that of running as root, says that it could not check.
report=$(lintian -I -E --pedantic "$changes" 2>"$HARNESS_LOGS/lintian.log") || true
! grep -v 'running with root privileges is not recommended' "$HARNESS_LOGS/lintian.log" ||
    Fail "lintian could not check $changes"
findings=$(CountingLintianFindings "$release" <<<"$report")
[ -z "$findings" ] || Fail "lintian has findings: $findings"
echo "lintian: no finding"

info=$(dpkg-deb -I "$deb")
Field() { awk -v f="$1:" '$1 == f { $1 = ""; sub(/^ /, ""); print }' <<<"$info"; }
Names() { tr ',|' '\n\n' <<<"$1" | sed 's/^ *//; s/ .*//'; }
[ "$(Field Package)" = mavrilo ] || Fail "package name: $(Field Package)"
[ "$(Field Section)" = games ] || Fail "section: $(Field Section)"
[ "$(Field Architecture)" = "$arch" ] || Fail "architecture: $(Field Architecture)"
depends=$(Field Depends)
# From Debian 13 on, some libraries carry a t64 in their names (64-bit time).
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libxcb1 libc6 libstdc++6; do
    Names "$depends" | grep -qx "$needed\(t64\)\?" || Fail "Depends lacks $needed: $depends"
done
# The game draws in a serif face without the culmus faces: a recommendation, not a dependency,
# of their package from Debian 13 on, or of Debian 12's, where it had the old name.
! Names "$depends" | grep -qx 'fonts-culmus\|culmus' || Fail "Depends names culmus: $depends"
tr ',' '\n' <<<"$(Field Recommends)" | sed 's/^ *//; s/ *$//' | grep -qxF 'fonts-culmus | culmus' ||
    Fail "Recommends lacks fonts-culmus | culmus: $(Field Recommends)"
# Without Qt's Wayland plugin the game still runs wherever X11 is there, XWayland included.
! Names "$depends, $(Field Recommends)" | grep -qxF qt6-wayland ||
    Fail "qt6-wayland is more than suggested: $depends; $(Field Recommends)"
Names "$(Field Suggests)" | grep -qxF qt6-wayland || Fail "Suggests lacks qt6-wayland: $(Field Suggests)"
grep -q '^ Description: sliding-tile puzzle' <<<"$info" || Fail "no description"

# Debian's games go to /usr/games, and a package carries its changelog and its lintian
# overrides.
source "$(dirname "$0")/installed_files.sh"
expected="usr/games/mavrilo
usr/share/doc/mavrilo/changelog.gz
usr/share/lintian/overrides/mavrilo
$(DataFiles)"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | LC_ALL=C sort)
[ "$files" = "$(LC_ALL=C sort <<<"$expected")" ] || Fail "packaged files differ:
$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$files"))"
# Every member: root's, directories and the game 0755, the rest 0644.
odd=$(dpkg-deb -c "$deb" | awk '{
    want = "-rw-r--r--"
    if ($1 ~ /^d/) want = "drwxr-xr-x"
    if ($6 == "./usr/games/mavrilo") want = "-rwxr-xr-x"
    if ($1 != want || $2 != "root/root") print
}')
[ -z "$odd" ] || Fail "members with other modes or owners:
$odd"

# One version and one date, from debian/changelog, in every place that shows them.
dpkg-deb -x "$deb" "$scratch/root"
zcat "$scratch/root/usr/share/doc/mavrilo/changelog.gz" >"$scratch/changelog"
cmp -s "$scratch/changelog" "$source_dir/debian/changelog" ||
    Fail "the packaged changelog is not debian/changelog"
date=$(date -u -d "$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Date)" +%F)
metainfo=$scratch/root/usr/share/metainfo/org.mavrilo.Mavrilo.metainfo.xml
release=$(grep -o '<release [^>]*>' "$metainfo") || Fail "the metainfo file has no release"
man_header=$(zcat "$scratch/root/usr/share/man/man6/mavrilo.6.gz" | grep '^\.TH ')
while IFS='|' read -r place shown; do
    [ "$shown" = "$version" ] || Fail "$place shows version $shown, debian/changelog $version"
done <<EOF_VERSIONS
debian/changelog|$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
the .dsc|$(sed -n 's/^Version: //p' "$package_dir/mavrilo_$version.dsc")
the .deb|$(Field Version)
the metainfo release|$(sed -n 's/.* version="\([^"]*\)".*/\1/p' <<<"$release")
the manual page|$(sed -n 's/.*"Mavrilo \([^"]*\)".*/\1/p' <<<"$man_header")
EOF_VERSIONS
[ "$(sed -n 's/.* date="\([0-9-]*\)".*/\1/p' <<<"$release")" = "$date" ] ||
    Fail "the metainfo release is not dated $date: $release"
[ "$(cut -d'"' -f2 <<<"$man_header")" = "$(LC_ALL=C date -u -d "$date" '+%B %Y')" ] ||
    Fail "the manual page is not dated $date: $man_header"
# The archive's members carry the changelog's date, as dpkg-buildpackage takes it from there.
[ "$(dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time -f - ./usr/games/mavrilo | awk '{ print $4 }')" = "$date" ] ||
    Fail "the packaged files are not dated $date"

# The project's home, where debian/control names one, and only there, is the catalogue's too.
home=$(sed -n 's/^Homepage: *//p' "$source_dir/debian/control")
shown=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$metainfo")
[ "$shown" = "$home" ] || Fail "the metainfo names the home '$shown', debian/control '$home'"

StartXSession
StartApp "$scratch/root/usr/games/mavrilo"
CloseApp
echo "package: all checks passed"
