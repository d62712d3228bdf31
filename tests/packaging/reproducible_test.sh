#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# tools/package, run twice on one source tree from two build directories, under different
# umasks and time zones, makes byte-identical packages.
# Usage: reproducible_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
Fail() { echo "FAIL: $*" >&2; exit 1; }

# The command must choose the time stamp itself, as it does for a builder who sets none.
unset SOURCE_DATE_EPOCH

Package() {
    local name=$1 mask=$2 zone=$3
    mkdir "$scratch/$name"
    (umask "$mask" && TZ=$zone MAVRILO_RELEASE_BUILD="$scratch/$name/build" \
        MAVRILO_PACKAGE_DIR="$scratch/$name/package" "$source_dir/tools/package") \
        >"$scratch/$name.log" 2>&1 || Fail "tools/package failed: $(cat "$scratch/$name.log")"
    find "$scratch/$name/package" -maxdepth 1 -name 'mavrilo_*.deb'
}

first=$(Package first 022 UTC)
# Fourteen hours ahead of UTC, on another day: no stamp of the build's own time may show.
second=$(Package second 002 Pacific/Kiritimati)
[ -n "$first" ] && [ -n "$second" ] || Fail "no package was made"
if ! cmp "$first" "$second"; then
    if command -v diffoscope >/dev/null; then
        diffoscope "$first" "$second" || true
    else
        diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") || true
        diff <(ar tvO "$first") <(ar tvO "$second") || true
    fi
    Fail "the two packages differ"
fi
echo "reproducible: the two packages are identical"
