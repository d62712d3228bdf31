#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The executable is built as Debian hardens its packages. Fortification shows only in calls it
# can check, which the game need not make: a probe built with the same flags shows it, and the
# game must make no formatted-output call left unchecked.
set -euo pipefail
exe=$1
probe=$2
source "$(dirname "$0")/../harness/fail.sh"

readelf -h "$exe" | grep -q 'Type:.*DYN' || Fail "not a position-independent executable"
dynamic=$(readelf -d "$exe")
grep -q 'FLAGS_1.*PIE' <<<"$dynamic" || Fail "not flagged PIE"
grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || Fail "no immediate binding"
readelf -lW "$exe" | grep -q GNU_RELRO || Fail "no RELRO segment"
symbols=$(readelf --dyn-syms -W "$exe")
grep -q '__stack_chk_fail' <<<"$symbols" || Fail "no stack protector"
unchecked=$(grep -oE '\b(v?[fs]?n?printf|v?dprintf)(@|$| )' <<<"$symbols" || true)
[ -z "$unchecked" ] || Fail "unfortified calls: $unchecked"
grep -qE '__[a-z]+_chk' <<<"$(readelf --dyn-syms -W "$probe" | grep -v __stack_chk_fail)" ||
    Fail "the build's flags fortify no call"
echo "hardening: all checks passed"
