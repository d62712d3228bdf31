# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The minimal Debian roots that the package is built and tested in: one of the release that the
# machine runs and, as the package goes to unstable, one of unstable; each made once by
# mmdebstrap from the mirrors in apt's own configuration, then kept outside the tree for later
# runs. Meant to be sourced by the tests that use it, with the target, machine or unstable, in
# $1; sets RELEASE to its codename and CLEAN_ROOT to its root's tarball, and gives them the
# harness's Fail and DoesNotApply and its scratch folder, where their tools' logs are kept.

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/lib/debian_release.sh"
CLEAN_ROOT_CACHE=${MAVRILO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/mavrilo}
source "$(dirname "${BASH_SOURCE[0]}")/../harness/fail.sh"
MakeScratch
case ${1:-} in
machine)
    RELEASE=$(MachineRelease) || Fail "apt's configuration names no Debian release"
    ;;
unstable)
    machine=$(MachineRelease) || Fail "apt's configuration names no Debian release"
    [ "$machine" != sid ] || DoesNotApply "the machine runs unstable itself, which the tests of its own release check"
    # .ci/run checks unstable's packaging once, in a root of unstable.
    [ "${MAVRILO_UNSTABLE_ELSEWHERE:-}" != 1 ] ||
        DoesNotApply "unstable's packaging is checked in a root of unstable (MAVRILO_UNSTABLE_ELSEWHERE=1)"
    RELEASE=sid
    MirrorServes sid || DoesNotApply "the machine's mirror does not serve unstable"
    ;;
*) Fail "the target is machine or unstable, not '${1:-}'" ;;
esac
CLEAN_ROOT=$CLEAN_ROOT_CACHE/$RELEASE-buildd.tar

# The one file of the upload in $1 whose name matches $2.
UploadFile() {
    local file
    file=$(find "$1" -maxdepth 1 -name "$2" | head -n 1)
    [ -n "$file" ] || Fail "no $2 in $1"
    echo "$file"
}

# sbuild and autopkgtest enter the root as an unprivileged user namespace, which maps root onto
# the caller's subordinate ids; Debian gives every user some when it adds them, but not root.
EnsureSubordinateIds() {
    local user
    user=$(id -un)
    grep -q "^$user:" /etc/subuid 2>/dev/null && grep -q "^$user:" /etc/subgid 2>/dev/null && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    # The first free block above every range handed out already.
    local start
    start=$(cat /etc/subuid /etc/subgid 2>/dev/null |
        awk -F: 'BEGIN { s = 100000 } $2 + $3 > s { s = $2 + $3 } END { print s }')
    echo "Giving $user the subordinate ids $start-$((start + 65535))" >&2
    "${sudo[@]}" usermod --add-subuids "$start-$((start + 65535))" \
        --add-subgids "$start-$((start + 65535))" "$user"
}

# Makes the root unless it is cached; a root half made by an interrupted run is never kept.
EnsureCleanRoot() {
    NeedUserNamespaces sbuild, autopkgtest and mmdebstrap
    EnsureSubordinateIds
    [ -s "$CLEAN_ROOT" ] && return 0
    local sources options
    sources=$(ReleaseSources "$RELEASE") || Fail "apt's configuration names no Debian mirror"
    mapfile -t options < <(RootAptOptions "$RELEASE")
    mkdir -p "$CLEAN_ROOT_CACHE"
    local partial
    partial=$(mktemp "$CLEAN_ROOT_CACHE/partial-XXXXXX.tar")
    echo "Making the $RELEASE build root $CLEAN_ROOT" >&2
    if ! mmdebstrap --variant=buildd --format=tar --skip=output/mknod --quiet "${options[@]}" \
        "$RELEASE" "$partial" - <<<"$sources" >"$scratch/mmdebstrap.log" 2>&1; then
        rm -f "$partial"
        Fail "mmdebstrap could not make the $RELEASE root"
    fi
    chmod 0644 "$partial"
    mv "$partial" "$CLEAN_ROOT"
}

# The Debian release, as base-files' major version, of the root, and of the system that built
# the packages of the .buildinfo in $1.
RootMajor() {
    tar -xOf "$CLEAN_ROOT" ./var/lib/dpkg/status | awk '$1 == "Package:" { p = $2 }
        p == "base-files" && $1 == "Version:" { sub(/[.+~].*/, "", $2); print $2; exit }'
}
BuiltOnMajor() { grep -o 'base-files (= [^)]*)' "$1" | sed 's/.*= //; s/[.+~)].*//'; }
