# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The findings that the checkers of one release make on the package through no fault of its
# own, and that every check leaves out of its verdict: the package follows unstable's policy,
# which an older release's lintian does not know yet; and until the publisher sets the project's
# home page once (Homepage: in debian/control), AppStream 1.0 and later warn that the software
# catalogue's description names none. Meant to be sourced; needs SOURCE_DIR.

# Whether debian/control names the home page.
HasHomepage() { grep -q '^Homepage:' "$SOURCE_DIR/debian/control"; }

# Whether the AppStream that checked is 1.0 or later, which warns of a missing home page: the
# machine's, or the one of $APPSTREAM_VERSION where another release's lintian ran it.
AppStreamWantsHomepage() {
    local version=${APPSTREAM_VERSION:-}
    [ -n "$version" ] || version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
    dpkg --compare-versions "$version" ge 1.0
}

# Reads appstreamcli's findings on stdin and writes those that count.
CountingAppStreamFindings() {
    if ! HasHomepage && AppStreamWantsHomepage; then
        grep -v ': url-homepage-missing$' || true
    else
        cat
    fi
}

# Reads lintian's findings on stdin and writes those that count; says on stderr which it left
# out and why.
CountingLintianFindings() {
    local line ours known
    ours=$(sed -n 's/^Standards-Version: *//p' "$SOURCE_DIR/debian/control")
    while IFS= read -r line; do
        if [[ $line =~ newer-standards-version\ ([^ ]+)\ \(current\ is\ ([^ ]+)\)$ ]] &&
            [ "${BASH_REMATCH[1]}" = "$ours" ] &&
            dpkg --compare-versions "$ours" gt "${BASH_REMATCH[2]}"; then
            echo "left out: $line (this lintian is older than unstable's policy)" >&2
        elif [[ $line =~ ' appstream-metadata-validation-failed' ]] && ! HasHomepage &&
            AppStreamWantsHomepage; then
            echo "left out: $line (waits on the publisher's address: Homepage: in debian/control)" >&2
        else
            echo "$line"
        fi
    done
}
