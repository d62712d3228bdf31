# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The minimal Debian 12 root that the package is built and tested in: made once by mmdebstrap
# from the mirrors in apt's own configuration, then kept outside the tree for later runs.
# Meant to be sourced by the tests that use it; sets CLEAN_ROOT to the root's tarball, and gives
# them a scratch folder that goes when the shell ends, and Fail.

CLEAN_ROOT_CACHE=${MAVRILO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/mavrilo}
CLEAN_ROOT=$CLEAN_ROOT_CACHE/bookworm-buildd.tar
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
Fail() { echo "FAIL: $*" >&2; exit 1; }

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

# One line a suite: Debian 12 and its updates, from the mirrors apt already uses.
Bookworm_Sources() {
    apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Created-By: Packages' |
        awk '$2 ~ /^bookworm(-updates|-security)?$/ { print "deb " $1 " " $2 " main" }' | sort -u
}

# Makes the root unless it is cached; a root half made by an interrupted run is never kept.
EnsureCleanRoot() {
    EnsureSubordinateIds
    [ -s "$CLEAN_ROOT" ] && return 0
    local sources
    sources=$(Bookworm_Sources)
    [ -n "$sources" ] || { echo "apt's configuration names no Debian 12 mirror" >&2; return 1; }
    mkdir -p "$CLEAN_ROOT_CACHE"
    local partial
    partial=$(mktemp "$CLEAN_ROOT_CACHE/partial-XXXXXX.tar")
    echo "Making the Debian 12 build root $CLEAN_ROOT" >&2
    if ! mmdebstrap --variant=buildd --format=tar --skip=output/mknod --quiet bookworm "$partial" - \
        <<<"$sources"; then
        rm -f "$partial"
        return 1
    fi
    chmod 0644 "$partial"
    mv "$partial" "$CLEAN_ROOT"
}
