#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# debian/tests, run by autopkgtest on the built packages in a testbed of its own: the minimal
# root of the target release, unpacked afresh into a user namespace for every test, where apt
# installs the package and what the tests need from the archive. The machine's own release
# tests tools/package's packages; unstable, those that its clean-root build made.
# Usage: autopkgtest_test.sh PACKAGE_DIR machine|unstable
set -euo pipefail
package_dir=$1
source "$(dirname "$0")/clean_root.sh" "$2"
# sbuild's upload holds the binaries alone: the tests come from the source package beside it.
sources=()
if [ "$2" = unstable ]; then
    sources=("$(UploadFile "$package_dir" 'mavrilo_*.dsc')") || exit 1
    package_dir=$package_dir/unstable
fi

EnsureCleanRoot
changes=$(UploadFile "$package_dir" 'mavrilo_*.changes') || exit 1
# A package built on another release would test what that release's libraries make of it, if
# its dependencies could be met there at all.
buildinfo=$(UploadFile "$package_dir" 'mavrilo_*.buildinfo') || exit 1
built_on=$(BuiltOnMajor "$buildinfo")
[ "$built_on" = "$(RootMajor)" ] || Fail "$(basename "$changes") was built on Debian" \
    "$built_on (base-files), the $RELEASE testbed is Debian $(RootMajor)"
# The root is kept without apt's package lists.
status=0
autopkgtest --setup-commands='apt-get update -q' --output-dir="$scratch/out" "$changes" "${sources[@]}" \
    -- unshare --tarball="$CLEAN_ROOT" >"$scratch/autopkgtest.log" 2>&1 || status=$?
# Status 2 means a test was skipped, which counts as a failure here too.
if [ "$status" -ne 0 ]; then
    # The testbed's set-up where it failed, then what each test printed; Fail adds the log's end.
    grep -v '^\(Get\|Selecting\|Preparing\|Unpacking\|Setting up\|Processing\|(Reading\)' \
        "$scratch/autopkgtest.log" | grep -B 5 -A 5 'ERROR\|^E: ' >&2 || true
    for output in "$scratch"/out/*-std{out,err}; do
        [ -s "$output" ] && { echo "--- ${output##*/}"; cat "$output"; } >&2
    done
    cat "$scratch/out/summary" >&2 2>/dev/null || true
    Fail "autopkgtest in $RELEASE ended with status $status"
fi
echo "autopkgtest in $RELEASE:"
sed -n '/@@@@ summary/,$p' "$scratch/autopkgtest.log"
