#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The executable is built as Debian hardens its packages.
set -euo pipefail
exe=$1
Fail() { echo "FAIL: $*" >&2; exit 1; }

readelf -h "$exe" | grep -q 'Type:.*DYN' || Fail "not a position-independent executable"
dynamic=$(readelf -d "$exe")
grep -q 'FLAGS_1.*PIE' <<<"$dynamic" || Fail "not flagged PIE"
grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || Fail "no immediate binding"
readelf -lW "$exe" | grep -q GNU_RELRO || Fail "no RELRO segment"
symbols=$(readelf --dyn-syms -W "$exe")
grep -q '__stack_chk_fail' <<<"$symbols" || Fail "no stack protector"
grep -qE '__[a-z]+_chk' <<<"$(grep -v __stack_chk_fail <<<"$symbols")" || Fail "no fortified calls"
echo "hardening: all checks passed"
