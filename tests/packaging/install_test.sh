#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# `cmake --install` puts exactly the game's files in place, with the release's version, and
# the desktop's validators accept its menu entry and catalogue description.
# Usage: install_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
source "$(dirname "$0")/../harness/fail.sh"
MakeScratch

# A builder's umask of 002 must not make the directories group-writable.
(umask 002 && DESTDIR="$scratch" cmake --install "$build" --prefix /usr >/dev/null)
source "$(dirname "$0")/installed_files.sh"
expected="usr/bin/mavrilo
$(DataFiles)"
actual=$(cd "$scratch" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
[ "$actual" = "$(LC_ALL=C sort <<<"$expected")" ] || Fail "installed files differ:
$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$actual"))"

odd=$(cd "$scratch" && find usr -type d ! -perm 0755)
[ -z "$odd" ] || Fail "directories not 0755: $odd"

desktop-file-validate "$scratch/usr/share/applications/org.mavrilo.Mavrilo.desktop" ||
    Fail "desktop-file-validate rejects the desktop entry"
# The installed tree as lintian has AppStream check it, whose one verdict on every finding
# debian/mavrilo.lintian-overrides sets aside: here every finding that counts fails, but for
# the home page that the publisher sets, which AppStream 1.0 and later must find missing.
SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/findings.sh"
validation=$(appstreamcli validate-tree --no-net "$scratch" 2>&1) || true
grep -q 'Validation \(was successful\|failed\)' <<<"$validation" ||
    Fail "appstreamcli did not validate the installed tree: $validation"
if ! HasHomepage && AppStreamIsCurrent; then
    grep -q ': url-homepage-missing$' <<<"$validation" ||
        Fail "AppStream $(appstreamcli --version | sed 's/.*: //') no longer finds the home page missing"
    echo "the metainfo file waits on the publisher's address (Homepage: in debian/control):" \
        "AppStream $(appstreamcli --version | sed 's/.*: //') warns url-homepage-missing"
fi
counting=$(CountingAppStreamFindings <<<"$validation")
[ -z "$counting" ] || Fail "appstreamcli rejects the installed tree: $counting"

for size in 32 64 128; do
    identify -format '%w %h' "$scratch/usr/share/icons/hicolor/${size}x${size}/apps/mavrilo.png" |
        grep -qx "$size $size" || Fail "the ${size}x${size} icon has another size"
done
zcat "$scratch/usr/share/man/man6/mavrilo.6.gz" | man -l - 2>/dev/null | grep -q 'no options' ||
    zcat "$scratch/usr/share/man/man6/mavrilo.6.gz" | grep -q 'no options' ||
    Fail "the manual page does not say that there are no options"

# The version and the date come from the build, the same in every file that shows them.
metainfo=$scratch/usr/share/metainfo/org.mavrilo.Mavrilo.metainfo.xml
release=$(grep -o '<release [^>]*>' "$metainfo") || Fail "the metainfo file has no release"
grep -qF "version=\"$version\"" <<<"$release" || Fail "the metainfo release is not $version: $release"
grep -qF 'type="stable"' <<<"$release" || Fail "the metainfo release is not stable: $release"
date=$(sed -n 's/.* date="\([0-9-]*\)".*/\1/p' <<<"$release")
header=$(zcat "$scratch/usr/share/man/man6/mavrilo.6.gz" | grep '^\.TH ')
[ "$header" = ".TH MAVRILO 6 \"$(LC_ALL=C date -u -d "$date" '+%B %Y')\" \"Mavrilo $version\" \"Games\"" ] ||
    Fail "the manual page's header does not show $version of $date: $header"
echo "install: all checks passed"
