#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# tools/package takes exactly the files git tracks, as the working tree has them: in a clone
# with a stray build folder and a stray file planted beside them, one ignored by git and one
# not, and an edit to a tracked file not yet committed, the source package holds every tracked
# file, the edit, and neither stray. Of what stood in its output folder before, only its own
# outputs of an earlier run go.
# Usage: source_files_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
source "$(dirname "$0")/../harness/fail.sh"
MakeScratch
[ "$(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null)" = "$source_dir" ] ||
    { echo "SKIP: $source_dir is not a git checkout"; exit 77; }

# A clone, with the working tree's own tracked files over it, so that its tools/package is the
# one under test.
git clone --quiet "$source_dir" "$scratch/clone"
clone=$scratch/clone
git -C "$source_dir" ls-files -z | (cd "$source_dir" && xargs -0 sh -c 'for f; do
    [ -e "$f" ] && printf "%s\0" "$f"; done' -) | tar -C "$source_dir" --null -T - -cf - |
    tar -C "$clone" -xf -
mkdir -p "$clone/stray-build/CMakeFiles" "$clone/build"
echo 'CMAKE_HOME_DIRECTORY:INTERNAL=/nowhere' >"$clone/stray-build/CMakeCache.txt"
echo stray >"$clone/stray-build/CMakeFiles/stray.o"
echo stray >"$clone/build/ignored-by-git"
echo stray >"$clone/stray-notes.txt"
echo 'An edit not yet committed.' >>"$clone/README.md"
git -C "$clone" check-ignore -q build/ignored-by-git || Fail "git no longer ignores build/"
! git -C "$clone" check-ignore -q stray-build/CMakeCache.txt || Fail "git ignores stray-build/"

mkdir -p "$scratch/package/mavrilo-0.9" "$scratch/package/notes"
echo kept >"$scratch/package/notes.txt"
echo kept >"$scratch/package/mavrilo-0.9/README.md"
echo stale >"$scratch/package/mavrilo_0.9.dsc"
MAVRILO_PACKAGE_DIR=$scratch/package "$clone/tools/package" --source >"$scratch/package.log" 2>&1 ||
    Fail "tools/package --source failed in the clone"
for kept in notes.txt notes mavrilo-0.9/README.md; do
    [ -e "$scratch/package/$kept" ] || Fail "tools/package removed $kept, which it did not make"
done
[ ! -e "$scratch/package/mavrilo_0.9.dsc" ] || Fail "tools/package left its earlier output"
[ -z "$(find "$scratch/package" -maxdepth 1 -name '.build.*')" ] || Fail "tools/package left its work folder"
tarball=$(find "$scratch/package" -maxdepth 1 -name 'mavrilo_*.tar.xz' | head -n 1)
[ -n "$tarball" ] || Fail "tools/package --source made no source tarball"
# dpkg-source leaves out git's own files.
expected=$(git -C "$clone" ls-files | grep -v '\(^\|/\)\.git\(ignore\|attributes\)$' | LC_ALL=C sort)
actual=$(tar -tJf "$tarball" | grep -v '/$' | sed 's|^[^/]*/||' | LC_ALL=C sort)
[ "$actual" = "$expected" ] || Fail "the source package's files are not git's:
$(diff <(echo "$expected") <(echo "$actual"))"
tar -xJOf "$tarball" --wildcards '*/README.md' | tail -n 1 | grep -qx 'An edit not yet committed.' ||
    Fail "the source package has README.md as committed, not as the working tree has it"
echo "source package: exactly the $(wc -l <<<"$expected") files git tracks, the uncommitted edit" \
    "included, no stray file or folder"
