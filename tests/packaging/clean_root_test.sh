#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The source package builds with sbuild in a minimal root of the target release that holds
# build-essential and nothing else until sbuild installs the Build-Depends: so they are
# complete. For unstable, where the package goes, the packages it builds are kept in
# PACKAGE_DIR/unstable for its autopkgtest, and unstable's lintian checks them there, with
# AppStream installed as on a packager's machine.
# Usage: clean_root_test.sh PACKAGE_DIR machine|unstable
set -euo pipefail
package_dir=$1
source "$(dirname "$0")/clean_root.sh" "$2"
source "$(dirname "$0")/../../tools/lib/packages.sh"

EnsureCleanRoot
dsc=$(UploadFile "$package_dir" 'mavrilo_*.dsc') || exit 1
out=$scratch
lintian=(--no-run-lintian)
if [ "$2" = unstable ]; then
    out=$package_dir/unstable
    rm -rf "$out"
    mkdir -p "$out"
    lintian=(--run-lintian --lintian-opt=-I --lintian-opt=-E --lintian-opt=--pedantic
        --finished-build-commands='apt-get install -y -q --no-install-recommends appstream')
fi
# sbuild's log of the build, beside its own output where Fail shows it.
KeepBuildLog() {
    local build
    build=$(find "$out" -maxdepth 1 -name '*.build' ! -type l | head -n 1)
    [ -z "$build" ] || cp "$build" "$scratch/build.log"
}
# The distribution that the changelog names, as the .changes must.
dist=$RELEASE
[ "$RELEASE" != sid ] || dist=unstable
if ! sbuild --chroot-mode=unshare --chroot="$CLEAN_ROOT" --dist="$dist" --arch-any \
    --no-arch-all "${lintian[@]}" --no-run-autopkgtest --no-run-piuparts --jobs="$(Jobs)" \
    --build-dir="$out" "$dsc" >"$scratch/sbuild.log" 2>&1; then
    KeepBuildLog
    # The first errors, where the configuration's or the compiler's own words are; Fail adds the
    # logs' ends.
    grep -m 8 -B 2 -A 10 'CMake Error\|error:\|^E: ' "$scratch/build.log" "$scratch/sbuild.log" >&2 ||
        true
    Fail "sbuild could not build $dsc in the $RELEASE root"
fi
for package in mavrilo mavrilo-dbgsym; do
    compgen -G "$out/${package}_*.deb" >/dev/null || Fail "sbuild made no $package package"
done
echo "clean root: the source package builds in $RELEASE with its Build-Depends alone"
[ "$2" = unstable ] || exit 0

# Lintian's findings, from the log's lintian section, as package_test.sh judges the machine's:
# unstable's lintian has none at all.
KeepBuildLog
log=$scratch/build.log
[ -s "$log" ] || Fail "sbuild left no log of the build in $out"
SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/findings.sh"
grep -q '^Running lintian' "$log" || Fail "sbuild ran no lintian"
grep -q '^Unpacking appstream ' "$log" || Fail "no AppStream in unstable's root for lintian"
findings=$(sed -n '/^Running lintian/,/^+----/p' "$log" | CountingLintianFindings sid)
[ -z "$findings" ] || Fail "unstable's lintian has findings: $findings"
echo "unstable's lintian: no finding"
