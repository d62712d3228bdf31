# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The release build that the game's commands share. Meant to be sourced.

SOURCE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# MAVRILO_RELEASE_BUILD moves it elsewhere, as the tests do.
RELEASE_BUILD=${MAVRILO_RELEASE_BUILD:-$SOURCE_ROOT/build/release}

# Builds repeat byte for byte when every tool that stamps a time stamps the same one: the last
# commit's, unless the builder set one. Outside a git checkout, the newest changelog entry's
# date stands in, as Debian's own package builds take it.
ExportSourceDateEpoch() {
    [ -n "${SOURCE_DATE_EPOCH:-}" ] && return 0
    if [ "$(git -C "$SOURCE_ROOT" rev-parse --show-toplevel 2>/dev/null)" = "$SOURCE_ROOT" ]; then
        SOURCE_DATE_EPOCH=$(git -C "$SOURCE_ROOT" log -1 --format=%ct)
    else
        SOURCE_DATE_EPOCH=$(date -d "$(sed -n 's/^ -- .*>  //p' "$SOURCE_ROOT/debian/changelog" |
            head -n 1)" +%s)
    fi
    export SOURCE_DATE_EPOCH
}

# What makes a build the one that ships; tools/test builds its release suite with exactly these,
# so that the tests check the executable that tools/run and tools/install build.
RELEASE_OPTIONS=(-DCMAKE_BUILD_TYPE=Release)

# Configures the release build and builds the targets named.
BuildRelease() {
    ExportSourceDateEpoch
    cmake -S "$SOURCE_ROOT" -B "$RELEASE_BUILD" "${RELEASE_OPTIONS[@]}" -DMAVRILO_BUILD_TESTS=OFF \
        >/dev/null
    cmake --build "$RELEASE_BUILD" -j "$(Jobs)" --target "$@"
}
