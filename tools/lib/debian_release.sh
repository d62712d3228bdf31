# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Debian releases as the machine's own apt sources reach them: which release the machine runs,
# the apt lines of another release from the same mirrors, and the options a root of it needs.
# Meant to be sourced.

# The mirror's index of unstable may be one frozen day's, past its Valid-Until; only the roots
# that the project's commands and tests make take it anyway, never the machine's own apt.
UNSTABLE_APT_OPTIONS=('Acquire::Check-Valid-Until "false"')

# The codename a name of a release stands for: 12, 13, unstable or a codename.
ReleaseCodename() {
    case $1 in
    12 | bookworm) echo bookworm ;;
    13 | trixie) echo trixie ;;
    unstable | sid) echo sid ;;
    *) return 1 ;;
    esac
}

# apt's sources alone, never its lists: `apt-get update` replaces the lists, and while it does
# the targets that carry their release's information are missing.
AptIndexTargets() { apt-get indextargets --no-release-info --format "$1" 'Created-By: Packages'; }

# "URI SUITE" for each suite that apt fetches package lists of.
AptSuites() { AptIndexTargets '$(REPO_URI) $(RELEASE)' | sort -u; }

# The components that apt fetches of suite $1, such as "main" (Ubuntu's Qt is in universe).
AptComponents() {
    AptIndexTargets '$(RELEASE) $(COMPONENT)' | awk -v s="$1" '$1 == s { print $2 }' | sort -u | paste -sd ' '
}

# The release the machine itself runs: the suite of its apt sources that is neither updates,
# security nor backports, as a codename where it is unstable.
MachineRelease() {
    local suite
    suite=$(AptSuites | awk '$2 !~ /-(updates|security|backports|proposed-updates|proposed)$/ { print $2 }' |
        head -n 1)
    [ -n "$suite" ] || return 1
    case $suite in unstable) echo sid ;; *) echo "$suite" ;; esac
}

# The apt lines of release $1 from the machine's mirrors: the archive that serves the machine's
# own release, and its security archive where the release has one.
ReleaseSources() {
    local release=$1 machine suite archive security components
    machine=$(MachineRelease) || return 1
    suite=$(AptSuites | awk -v s="$machine" '$2 == s || ($2 == "unstable" && s == "sid") { print $2; exit }')
    archive=$(AptSuites | awk -v s="$suite" '$2 == s { print $1; exit }')
    security=$(AptSuites | awk '$2 ~ /-security$/ { print $1; exit }')
    components=$(AptComponents "$suite")
    [ -n "$archive" ] || return 1
    echo "deb $archive $release $components"
    [ "$release" = sid ] && return 0
    echo "deb $archive $release-updates $components"
    [ -z "$security" ] || echo "deb $security $release-security $components"
}

# Whether the machine's mirror serves release $1 at all: its index signature is there.
MirrorServes() {
    local archive index status=0
    archive=$(ReleaseSources "$1" | awk 'NR == 1 { print $2 }') || return 1
    index=$(mktemp)
    /usr/lib/apt/apt-helper download-file "${archive%/}/dists/$1/InRelease" "$index" \
        >/dev/null 2>&1 || status=1
    rm -f "$index"
    return "$status"
}

# mmdebstrap's options for a root of release $1.
RootAptOptions() {
    [ "$1" = sid ] || return 0
    local option
    for option in "${UNSTABLE_APT_OPTIONS[@]}"; do printf -- '--aptopt=%s\n' "$option"; done
}
