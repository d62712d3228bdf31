# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The last lines of tools/test: each test that failed or did not run, with its reason in one
# line, read from ctest's own logs, so that the last screen says what went wrong. Meant to be
# sourced.

# Prints "name: reason" for each test that ctest's run in the build $1 listed as failed; ctest
# wrote its screen to $1/ctest.log, and each test's output to LastTest.log. Newer
# ctest writes a failed test's labels after its status.
FailedTests() {
    local build=$1 name status
    [ -f "$build/ctest.log" ] || { echo "ctest wrote no log of its run in $build"; return 0; }
    while read -r name status; do
        echo "$name: $(FailureReason "$build/Testing/Temporary/LastTest.log" "$name" "$status")"
    done < <(sed -n '/^The following tests FAILED:/,/^[^[:space:]]/ s/^[[:space:]]*[0-9]* - \([^ ]*\) (\([^)]*\)).*/\1 \2/p' \
        "$build/ctest.log")
}

# The reason, in one line of at most 200 characters, why the test $2 ended with ctest's status
# $3, from ctest's log $1: for a test that did not run, ctest's own line before it (a test it
# needs that failed, an executable not built); for one that ran, the first line that says why
# (the harness's FAIL, GoogleTest's failure, a sanitizer's error), else its last line.
FailureReason() {
    local log=$1 name=$2 status=$3 reason
    if [ "$status" = "Not Run" ]; then
        reason=$(awk -v name="$name" '
            /^[0-9]+\/[0-9]+ Testing: / && substr($0, index($0, ": ") + 2) == name { print before; exit }
            { before = $0 }' "$log")
        reason="not run: ${reason/#Failed test dependencies: /a test it needs failed: }"
    else
        reason=$(awk -v name="$name" '
            /^[0-9]+\/[0-9]+ Test: / { inside = substr($0, index($0, ": ") + 2) == name; output = 0; next }
            inside && $0 == "Output:" { getline; output = 1; next }
            inside && output && $0 == "<end of output>" { exit }
            inside && output && NF {
                if (first == "" && /^FAIL: |: Failure$|ERROR: [A-Za-z]+Sanitizer|runtime error:/) first = $0
                last = $0
            }
            END { print first != "" ? first : last }' "$log")
        case $reason in
        "FAIL: this machine lacks "*) reason="missing precondition: ${reason#FAIL: }" ;;
        "FAIL: "*) reason=${reason#FAIL: } ;;
        esac
        [ "$status" = Failed ] || reason="$status${reason:+: $reason}"
    fi
    echo "${reason:0:200}"
}
