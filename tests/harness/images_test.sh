#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The harness reads what `compare -metric AE` prints as ImageMagick 6 and 7 print it: a count,
# or a count that may have a fraction or an exponent followed by the share in brackets; any
# fraction of a pixel is a pixel that differs, and a compare that could not compare fails.
set -euo pipefail
source "$(dirname "$0")/fail.sh"
source "$(dirname "$0")/images.sh"
# compare as each version answers: its words on stderr, status 1 where the images differ.
FakeCompare() {
    echo "$FAKE_SAYS" >&2
    return "$FAKE_STATUS"
}
COMPARE=(FakeCompare)

cases=0
while IFS='|' read -r says status expected; do
    [ -n "$says" ] || continue
    cases=$((cases + 1))
    counted=$(FAKE_SAYS=$says FAKE_STATUS=$status DifferingPixels a.png b.png)
    [ "$counted" = "$expected" ] || Fail "'$says' read as $counted differing pixels, not $expected"
done <<'EOF_CASES'
0|0|0
201|1|201
0 (0)|0|0
201.867 (0.00310)|1|202
0.25 (3.8e-06)|1|1
1.2345e+06 (0.5)|1|1234500
EOF_CASES

! FAKE_SAYS= FAKE_STATUS=0 SameImages a.png b.png 2>/dev/null || Fail "SameImages held where compare said nothing"
FAKE_SAYS="0 (0)" FAKE_STATUS=0 SameImages a.png b.png || Fail "SameImages did not hold for '0 (0)'"
! FAKE_SAYS="3 (4.6e-05)" FAKE_STATUS=1 SameImages a.png b.png || Fail "SameImages held for '3 (4.6e-05)'"
said=$(FAKE_SAYS="compare: image widths or heights differ" FAKE_STATUS=2 DifferingPixels a.png b.png 2>&1) &&
    Fail "a compare that failed was read as $said"
[[ $said == *"could not compare"* ]] || Fail "a compare that failed said: $said"
echo "ImageMagick outputs: all $cases counts read, a failed compare fails"
