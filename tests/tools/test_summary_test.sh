#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# tools/test's last lines name each test that failed or did not run with its reason, read from
# the logs of a real ctest run of a small project with one test of each kind of ending.
set -euo pipefail
source "$(dirname "$0")/../harness/fail.sh"
source "$(dirname "$0")/../../tools/lib/test_summary.sh"
MakeScratch

cat >"$scratch/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.20)
project(summary NONE)
enable_testing()
add_test(NAME t.Passes COMMAND sh -c "echo fine")
add_test(NAME t.Fails COMMAND sh -c "echo starting; echo 'FAIL: the clock stood still' >&2; echo '--- game.log:'; echo 'ERROR: AddressSanitizer: later'; exit 1")
add_test(NAME t.Lacks COMMAND sh -c "echo 'FAIL: this machine lacks user namespaces' >&2; exit 1")
add_test(NAME t.GoogleTest COMMAND sh -c "echo '[ RUN      ] Board.Moves'; echo 'BoardTest.cpp:42: Failure'; echo 'Expected: 1'; echo '[  FAILED  ] Board.Moves'; exit 1")
add_test(NAME t.Sanitizer COMMAND sh -c "echo '==7==ERROR: LeakSanitizer: detected memory leaks'; echo '    #0 malloc'; exit 1")
add_test(NAME t.Silent COMMAND sh -c "echo first; echo; echo 'last words'; exit 1")
add_test(NAME t.Setup COMMAND sh -c "echo 'FAIL: no packages made'; exit 1")
add_test(NAME t.NeedsSetup COMMAND sh -c "echo never")
add_test(NAME t.Missing COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/not-built)
add_test(NAME t.Slow COMMAND sh -c "echo waiting; sleep 30")
add_test(NAME t.Skips COMMAND sh -c "echo 'does not apply here: no unstable'; exit 77")
add_test(NAME t.Crashes COMMAND sh -c "kill -SEGV \$\$")
set_tests_properties(t.Setup PROPERTIES FIXTURES_SETUP packages)
set_tests_properties(t.NeedsSetup PROPERTIES FIXTURES_REQUIRED packages)
set_tests_properties(t.Slow PROPERTIES TIMEOUT 1)
set_tests_properties(t.Skips PROPERTIES SKIP_RETURN_CODE 77)
set_tests_properties(t.Fails t.Lacks t.Setup PROPERTIES LABELS "unit;e2e")
CMAKE
cmake -S "$scratch" -B "$scratch/build" >"$scratch/cmake.log" 2>&1 || Fail "the project did not configure"
! ctest --test-dir "$scratch/build" -j 4 >"$scratch/build/ctest.log" 2>"$scratch/ctest.log" ||
    Fail "ctest passed a project of failing tests"

expected="t.Fails: the clock stood still
t.Lacks: missing precondition: this machine lacks user namespaces
t.GoogleTest: BoardTest.cpp:42: Failure
t.Sanitizer: ==7==ERROR: LeakSanitizer: detected memory leaks
t.Silent: last words
t.Setup: no packages made
t.NeedsSetup: not run: a test it needs failed: t.Setup
t.Missing: not run: Unable to find executable: $scratch/not-built
t.Slow: Timeout: waiting
t.Crashes: SEGFAULT"
actual=$(FailedTests "$scratch/build")
[ "$(sort <<<"$actual")" = "$(sort <<<"$expected")" ] ||
    Fail "the summary differs:
$(diff <(sort <<<"$expected") <(sort <<<"$actual"))"

# Newer ctest (Debian 13's) writes the labels after the status, as older ctest does not.
mkdir -p "$scratch/labelled/Testing/Temporary"
cp "$scratch/build/Testing/Temporary/LastTest.log" "$scratch/labelled/Testing/Temporary/"
printf 'The following tests FAILED:\n\t  2 - t.Fails (Failed)            e2e unit\n\t  8 - t.NeedsSetup (Not Run)\nErrors while running CTest\n' \
    >"$scratch/labelled/ctest.log"
labelled=$(FailedTests "$scratch/labelled")
[ "$labelled" = "t.Fails: the clock stood still
t.NeedsSetup: not run: a test it needs failed: t.Setup" ] || Fail "the summary misread the labels' list: $labelled"

# Where ctest wrote no log, the summary says so instead of failing.
FailedTests "$scratch/nowhere" | grep -qx "ctest wrote no log of its run in $scratch/nowhere" ||
    Fail "a build without ctest's log gave no line"

long=$(printf 'x%.0s' {1..300})
reason=$(cd "$scratch" && printf '1/1 Test: t.Long\nOutput:\n---\nFAIL: %s\n<end of output>\n' "$long" >long.log &&
    FailureReason long.log t.Long Failed)
[ ${#reason} -eq 200 ] || Fail "a reason of 300 characters became ${#reason}, not 200"
echo "test summary: all checks passed"
