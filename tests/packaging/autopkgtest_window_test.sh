#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The autopkgtest `window` still tests the clock: against the game with its clocks frozen by
# libfaketime, so that its timer never fires, it fails, and on the clock.
# Usage: autopkgtest_window_test.sh SOURCE_DIR EXECUTABLE
set -euo pipefail
cd "$1"
game=$2
source tests/harness/fail.sh
MakeScratch
library=$(dpkg -L libfaketime 2>/dev/null | grep '/libfaketime\.so\.1$' | head -n 1) ||
    Lacks "libfaketime (the package faketime)"

# File times stay real, so that fontconfig, which checks its caches against its folders' times,
# leaves the system's caches as they are.
status=0
AUTOPKGTEST_TMP=$scratch debian/tests/window env LD_PRELOAD="$library" \
    FAKETIME="2027-01-01 00:00:00" NO_FAKE_STAT=1 "$game" >"$scratch/window.log" 2>&1 || status=$?
[ "$status" -ne 0 ] || Fail "debian/tests/window passed a game whose clock stands still"
grep -q '^FAIL: the clock did not start after a click on the start picture$' "$scratch/window.log" ||
    Fail "debian/tests/window failed a game whose clock stands still, but not on its clock"
echo "debian/tests/window fails a game whose clock stands still: $(grep -m 1 '^FAIL: ' "$scratch/window.log")"
