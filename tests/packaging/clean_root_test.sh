#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The source package builds with sbuild in a minimal Debian 12 root that holds build-essential
# and nothing else until sbuild installs the Build-Depends: so they are complete.
# Usage: clean_root_test.sh PACKAGE_DIR
set -euo pipefail
package_dir=$1
source "$(dirname "$0")/clean_root.sh"

EnsureCleanRoot
dsc=$(UploadFile "$package_dir" 'mavrilo_*.dsc') || exit 1
source "$(dirname "$0")/../../tools/lib/packages.sh"
if ! sbuild --chroot-mode=unshare --chroot="$CLEAN_ROOT" --dist=bookworm --arch-any \
    --no-arch-all --no-run-lintian --no-run-autopkgtest --no-run-piuparts --jobs="$(Jobs)" \
    --build-dir="$scratch" "$dsc" >"$scratch/sbuild.out" 2>&1; then
    log=$(find "$scratch" -maxdepth 1 -name '*.build' ! -type l | head -n 1)
    log=${log:-$scratch/sbuild.out}
    # The first errors, where the configuration's or the compiler's own words are, and the end.
    grep -m 8 -B 2 -A 10 'CMake Error\|error:\|^E: ' "$log" >&2 || true
    tail -n 25 "$log" >&2
    Fail "sbuild could not build $dsc in the clean root"
fi
for package in mavrilo mavrilo-dbgsym; do
    compgen -G "$scratch/${package}_*.deb" >/dev/null || Fail "sbuild made no $package package"
done
echo "clean root: the source package builds with its Build-Depends alone"
