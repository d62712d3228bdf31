#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# reprotest builds the source package twice, the second time with every variation it knows that
# this machine allows (build path, time, time zone, locale, umask, file order, home, kernel,
# CPUs, host and domain names, environment), and the binary packages must come out identical;
# where they differ, diffoscope shows how.
# Usage: reproducible_test.sh PACKAGE_DIR
set -euo pipefail
package_dir=$1
source "$(dirname "$0")/../harness/fail.sh"
MakeScratch

# What reprotest's variations need of the machine, checked before it starts: user namespaces
# (refused inside a plain chroot) and FUSE for disorderfs.
NeedUserNamespaces reprotest
[ -c /dev/fuse ] || Lacks "/dev/fuse, which reprotest's disorderfs needs"
dsc=$(find "$package_dir" -maxdepth 1 -name 'mavrilo_*.dsc' | head -n 1)
[ -n "$dsc" ] || Fail "no source package in $package_dir"
# The time stamps must come from the package itself, as they do for any builder.
unset SOURCE_DATE_EPOCH
# The builds run as many jobs as they see CPUs, which the variation of their number picks from
# the ones the process may use: so it may use MAVRILO_JOBS of them, or all where that is unset.
source "$(dirname "$0")/../../tools/lib/packages.sh"
cpus=()
IFS=, read -ra ranges < <(taskset -pc $$ | sed 's/.*: //')
for range in "${ranges[@]}"; do
    for ((cpu = ${range%-*}; cpu <= ${range#*-}; cpu++)); do cpus+=("$cpu"); done
done
cpu_list=$(IFS=,; echo "${cpus[*]:0:$(Jobs)}")
# Another user needs a second account and sudo set up for it, which a test does not make. Left
# to itself reprotest fakes the time in one run of two only; a clock more than a year ahead
# makes every run vary it.
if ! taskset -c "$cpu_list" reprotest --verbosity=1 --vary=-user_group \
    --vary=time.faketimes+=+400days+3hours --store-dir="$scratch/out" "$dsc" -- null >"$scratch/reprotest.log" 2>&1; then
    # What each build varied, then diffoscope's report; how a build failed is at the log's end,
    # which Fail adds.
    grep '^INFO:reprotest.*\(build "\|variation\)' "$scratch/reprotest.log" >&2
    sed -n '/^--- .*\/control$/,$p' "$scratch/reprotest.log" >&2
    Fail "the two builds of $(basename "$dsc") differ, or one failed"
fi
grep '^INFO:reprotest.*\(build "\|variation\)' "$scratch/reprotest.log"
echo "reproducible: reprotest's two builds made identical packages"
