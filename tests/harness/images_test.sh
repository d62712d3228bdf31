#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The harness reads what `compare -metric AE` prints as ImageMagick 6 and 7 print it: a count,
# or a count that may have a fraction or an exponent followed by the share in brackets; any
# fraction of a pixel is a pixel that differs; and the darkest level that convert prints. A tool
# that could not answer ends the test with its words, even where it is asked as a condition or
# inside a wait.
set -euo pipefail
source "$(dirname "$0")/fail.sh"
source "$(dirname "$0")/images.sh"
# compare as each version answers: its words on stderr, status 1 where the images differ.
FakeCompare() {
    echo "$FAKE_SAYS" >&2
    return "$FAKE_STATUS"
}
COMPARE=(FakeCompare)

# Whether the command ends the test with a FAIL that says $1, rather than going on: it runs in
# a subshell whose stderr this one reads.
EndsTheTest() {
    local expected=$1 said
    shift
    said=$( (
        "$@" >/dev/null || true
        echo "the test went on" >&2
    ) 2>&1)
    [[ $said == *"FAIL: "*"$expected"* && $said != *"the test went on"* ]]
}

cases=0
while IFS='|' read -r says status expected; do
    [ -n "$says" ] || continue
    cases=$((cases + 1))
    FAKE_SAYS=$says FAKE_STATUS=$status CountDifferingPixels a.png b.png
    [ "$DIFFERING_PIXELS" = "$expected" ] ||
        Fail "'$says' read as $DIFFERING_PIXELS differing pixels, not $expected"
done <<'EOF_CASES'
0|0|0
201|1|201
0 (0)|0|0
201.867 (0.00310)|1|202
0.25 (3.8e-06)|1|1
1.2345e+06 (0.5)|1|1234500
EOF_CASES

FAKE_SAYS="0 (0)" FAKE_STATUS=0 SameImages a.png b.png || Fail "SameImages did not hold for '0 (0)'"
! FAKE_SAYS="3 (4.6e-05)" FAKE_STATUS=1 SameImages a.png b.png || Fail "SameImages held for '3 (4.6e-05)'"

# A compare that could not compare ends the test with its words, wherever it is asked: alone, as
# a condition, and inside a wait, whose polled command's output goes nowhere (a clock's tick is
# awaited so). Neither "same" nor "differs" may come of it.
Differs() { ! SameImages a.png b.png; }
WAIT_SECONDS=2
while IFS='|' read -r says status; do
    cases=$((cases + 1))
    for asked in "SameImages a.png b.png" Differs "WaitFor Differs"; do
        # shellcheck disable=SC2086 # each word of the asking is a word of the command
        FAKE_SAYS=$says FAKE_STATUS=$status EndsTheTest "compare could not compare a.png and b.png" $asked ||
            Fail "'$asked' went on after compare said '$says' with status $status"
    done
done <<'EOF_CASES'
compare: image widths or heights differ|2
|0
compare: unable to open image 'a.png'|1
EOF_CASES

# convert as it answers the darkest level of a rectangle: a level on stdout, maybe after a
# warning, or an error and a failing status.
FakeConvert() {
    echo -n "$FAKE_SAYS"
    return "$FAKE_STATUS"
}
CONVERT=(FakeConvert)
while IFS='|' read -r says status ink; do
    cases=$((cases + 1))
    says=${says//\\n/$'\n'}
    case $ink in
    yes) FAKE_SAYS=$says FAKE_STATUS=$status HasInk a.png 10x10+0+0 || Fail "no ink read in '$says'" ;;
    no) ! FAKE_SAYS=$says FAKE_STATUS=$status HasInk a.png 10x10+0+0 || Fail "ink read in '$says'" ;;
    *)
        for asked in HasInk "WaitFor HasInk"; do
            # shellcheck disable=SC2086 # each word of the asking is a word of the command
            FAKE_SAYS=$says FAKE_STATUS=$status EndsTheTest "convert could not read the darkest level" \
                $asked a.png 10x10+0+0 || Fail "'$asked' went on after convert said '$says' with status $status"
        done
        ;;
    esac
done <<'EOF_CASES'
0.0392157|0|yes
0|0|yes
0.8|0|no
1|0|no
|0|fails
convert: unable to open image 'a.png'|1|fails
0.2|1|fails
convert: a warning\n0.2|0|yes
EOF_CASES
echo "ImageMagick outputs: all $cases cases read; a tool that could not answer ends the test"
