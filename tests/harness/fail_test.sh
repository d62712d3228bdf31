#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# A test without a session keeps its tools' logs in MakeScratch's folder: Fail shows each
# that holds anything, the end of a long one, and a test that passes shows none; the folder
# goes when the test ends.
set -euo pipefail
source "$(dirname "$0")/fail.sh"
checks=$(mktemp -d)
trap 'rm -rf "$checks"' EXIT

# A test that keeps the logs named, one line each but for the long one, then ends as told.
# Prints its scratch folder's name first, then what it said on either stream.
KeptLogs() {
    local end=$1
    shift
    (
        MakeScratch
        echo "$scratch"
        local log
        for log in "$@"; do
            case $log in
            long.log) seq 1 250 >"$scratch/$log" ;;
            empty.log) : >"$scratch/$log" ;;
            *) echo "the words of $log" >"$scratch/$log" ;;
            esac
        done
        echo "output of no tool" >"$scratch/other.out"
        "$end"
    ) 2>&1
}
Passes() { echo "passed"; }
Fails() { Fail "a tool failed"; }

said=$(KeptLogs Fails sbuild.log lintian.log empty.log long.log) && Fail "a test that failed went on"
folder=${said%%$'\n'*}
while IFS='|' read -r shown what; do
    [ "$shown" = yes ] && { [[ $said == *"$what"* ]] || Fail "Fail did not show $what: $said"; }
    [ "$shown" = no ] && { [[ $said != *"$what"* ]] || Fail "Fail showed $what: $said"; }
done <<'EOF_CASES'
yes|FAIL: a tool failed
yes|--- lintian.log:
yes|the words of lintian.log
yes|the words of sbuild.log
yes|--- long.log (50 lines before these left out):
yes|250
no|--- empty.log
no|output of no tool
EOF_CASES
[[ $said == *$'\n50\n'* ]] && Fail "Fail showed more than the end of long.log"
[ ! -e "$folder" ] || Fail "the scratch folder $folder outlived its test"

said=$(KeptLogs Passes sbuild.log) || Fail "a test that passed failed: $said"
[ "${said#*$'\n'}" = passed ] || Fail "a test that passed said more than its own words: $said"
echo "Fail: the kept logs shown on failure, their ends only, none on success"
