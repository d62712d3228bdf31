#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# tools/install's uninstall takes away every file and every folder its install made, and
# nothing that was there before: under a prefix that did not exist, nothing is left; under one
# that held a folder of the game's own kind and a user's file, both stay.
# Usage: uninstall_test.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "$0")/../harness/fail.sh"
source "$(dirname "$0")/../../tools/lib/install.sh"
MakeScratch

InstallBuild "$build" "$scratch/new/games" "$scratch/record-new" >"$scratch/install-new.log" 2>&1 ||
    Fail "the install under a new prefix failed"
[ -x "$scratch/new/games/bin/mavrilo" ] || Fail "the install put down no bin/mavrilo"
UninstallBuild "$scratch/record-new" 2>"$scratch/uninstall-new.log" || Fail "the uninstall failed"
[ ! -e "$scratch/new" ] || Fail "the uninstall left, of a prefix that did not exist before:
$(cd "$scratch" && find new)"
[ ! -e "$scratch/record-new/install_manifest.txt" ] || Fail "the uninstall kept its manifest"

mkdir -p "$scratch/old/share/applications" "$scratch/old/share/man"
echo mine >"$scratch/old/share/man/notes"
InstallBuild "$build" "$scratch/old" "$scratch/record-old" >"$scratch/install-old.log" 2>&1 ||
    Fail "the install under an existing prefix failed"
UninstallBuild "$scratch/record-old" 2>"$scratch/uninstall-old.log" || Fail "the uninstall failed"
left=$(cd "$scratch/old" && find . | LC_ALL=C sort)
[ "$left" = "$(printf '%s\n' . ./share ./share/applications ./share/man ./share/man/notes)" ] ||
    Fail "the uninstall did not leave exactly what was there before:
$left"

! UninstallBuild "$scratch/record-old" 2>"$scratch/again.log" || Fail "a second uninstall found something to remove"
grep -q 'Nothing to uninstall' "$scratch/again.log" || Fail "a second uninstall did not say there is nothing: $(cat "$scratch/again.log")"
echo "uninstall: nothing of the game's left, and everything that was there before kept"
