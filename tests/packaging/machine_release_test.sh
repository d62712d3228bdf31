#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The machine's release and the apt lines of another release read the same while apt has no
# package lists at all, as while `apt-get update` replaces them: they come from apt's sources.
# Usage: machine_release_test.sh SOURCE_DIR
set -euo pipefail
source "$1/tests/harness/fail.sh"
source "$1/tools/lib/debian_release.sh"
MakeScratch

release=$(MachineRelease) || Fail "apt's configuration names no Debian release"
sources=$(ReleaseSources trixie) || Fail "apt's configuration names no Debian mirror"

mkdir "$scratch/lists"
printf 'Dir::State::Lists "%s";\n' "$scratch/lists" >"$scratch/apt.conf"
export APT_CONFIG=$scratch/apt.conf
without_lists=$(MachineRelease) || Fail "without package lists apt's configuration names no release"
[ "$without_lists" = "$release" ] ||
    Fail "without package lists the machine's release reads '$without_lists', not '$release'"
[ "$(ReleaseSources trixie)" = "$sources" ] ||
    Fail "without package lists another release's apt lines read otherwise:
$(ReleaseSources trixie)
not
$sources"
