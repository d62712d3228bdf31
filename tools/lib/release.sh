# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The release build that the game's commands share. Meant to be sourced.

RELEASE_BUILD="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build/release"

# Configures the release build and builds the targets named.
BuildRelease() {
    cmake -S "$RELEASE_BUILD/../.." -B "$RELEASE_BUILD" -DCMAKE_BUILD_TYPE=Release \
        -DMAVRILO_BUILD_TESTS=OFF >/dev/null
    cmake --build "$RELEASE_BUILD" -j "$(Jobs)" --target "$@"
}
