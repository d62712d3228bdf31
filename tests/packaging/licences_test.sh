#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# debian/copyright covers the tree truly: every stanza names files that exist; a file whose
# licence line disagrees with the stanza that governs it fails; and a file where licensecheck
# finds no licence (a picture, the licence text, a format without comments) must be named by a
# stanza of its own, not only by `Files: *`.
# Usage: licences_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
source "$(dirname "$0")/../harness/fail.sh"

if git rev-parse --show-toplevel >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files)
else
    mapfile -t files < <(find . -type f ! -path './.git/*' ! -path './build/*' ! -path './build-*' |
        sed 's|^\./||')
fi
[ ${#files[@]} -gt 0 ] || Fail "no files found"

# One line per pattern, in the file's order: the pattern, a tab, the stanza's licence.
stanzas=$(awk '
    function flush() { if (patterns != "" && licence != "") { n = split(patterns, p, " ");
        for (i = 1; i <= n; i++) print p[i] "\t" licence } patterns = ""; licence = "" }
    /^$/ { flush(); in_files = 0; next }
    /^Files:/ { sub(/^Files: */, ""); patterns = $0; in_files = 1; next }
    /^ / && in_files { patterns = patterns " " $0; next }
    { in_files = 0 }
    /^License:/ && patterns != "" { sub(/^License: */, ""); licence = $0 }
    END { flush() }' debian/copyright)
[ -n "$stanzas" ] || Fail "debian/copyright has no Files stanza"

# DEP-5's rule: the last stanza that matches a file governs it.
Governing() {
    local file=$1 pattern licence found=""
    while IFS=$'\t' read -r pattern licence; do
        # shellcheck disable=SC2053 # the pattern is a glob on purpose
        [[ $file == $pattern ]] && found="$pattern"$'\t'"$licence"
    done <<<"$stanzas"
    echo "$found"
}

while IFS=$'\t' read -r pattern _; do
    matched=0
    for file in "${files[@]}"; do
        # shellcheck disable=SC2053
        [[ $file == $pattern ]] && { matched=1; break; }
    done
    [ "$matched" -eq 1 ] || Fail "debian/copyright names $pattern, which matches no file"
done <<<"$stanzas"

declare -A unknown
while IFS=$'\t' read -r file licence _; do
    [ "$licence" = UNKNOWN ] && unknown[$file]=1
done < <(licensecheck --check=. --machine --shortname-scheme=spdx -- "${files[@]}")

for file in "${files[@]}"; do
    governing=$(Governing "$file")
    [ -n "$governing" ] || Fail "no stanza of debian/copyright covers $file"
    pattern=${governing%%$'\t'*}
    licence=${governing#*$'\t'}
    if [ -n "${unknown[$file]:-}" ] && [ "$pattern" = '*' ]; then
        Fail "licensecheck finds no licence in $file, and debian/copyright does not name it"
    fi
    declared=$(head -n 5 -- "$file" | grep -a -o 'SPDX-License-Identifier: [^ ]*' |
        sed 's/.*: //' | head -n 1 || true)
    [ -z "$declared" ] || [ "$declared" = "$licence" ] ||
        Fail "$file says $declared, but debian/copyright gives it $licence"
done
echo "licences: every file is covered"
