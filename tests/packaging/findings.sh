# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The findings that the checkers of one release make on the package through no fault of its
# own, and that every check leaves out of its verdict: the package follows unstable's policy,
# which an older release's lintian does not know yet; and until the publisher sets the project's
# home page once (Homepage: in debian/control), AppStream 1.0 and later warn that the software
# catalogue's description names none (lintian's own verdict on that is overridden in
# debian/mavrilo.lintian-overrides). Meant to be sourced; needs SOURCE_DIR.

# Whether debian/control names the home page.
HasHomepage() { grep -q '^Homepage:' "$SOURCE_DIR/debian/control"; }

# Whether the machine's AppStream is 1.0 or later, which knows every tag of the metainfo file
# and warns of a missing home page.
AppStreamIsCurrent() {
    local version
    version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
    dpkg --compare-versions "$version" ge 1.0
}

# Reads what `appstreamcli validate-tree` printed on stdin and writes the findings that count:
# errors and warnings and, where AppStream knows every tag the file uses, its notes too (a
# deprecated tag is one); an older AppStream notes the tags it does not know yet. Pedantic
# findings never count, nor, until the publisher sets the home page, its absence.
CountingAppStreamFindings() {
    local severities=EW
    AppStreamIsCurrent && severities=EWI
    { grep -E "^ *[$severities]: " || true; } | if ! HasHomepage && AppStreamIsCurrent; then
        grep -v ': url-homepage-missing$' || true
    else
        cat
    fi
}

# What Debian 12's and 13's lintian say where unstable's, whose policy the package follows,
# says otherwise: each an extended pattern of the finding, then why it is no fault.
OLDER_LINTIAN_FINDINGS=(
    '^I: mavrilo source: unused-override package-uses-old-debhelper-compat-version 13 |its debhelper has no newer compat, so it does not ask for one'
    '^I: mavrilo source: unused-override redundant-priority-optional-field |its dpkg still wants the priority named'
    '^E: mavrilo source: alien-tag redundant-priority-optional-field |it does not know the tag yet'
    '^E: mavrilo: alien-tag appstream-metadata-validation-failed |it does not know the tag yet'
    '^P: mavrilo source: silent-on-rules-requiring-root |unstable calls the field redundant'
)

# Reads what the lintian of release $1 (a codename) printed on stdin and writes the findings
# that count: unstable's all, an older release's all but those above; says on stderr which it
# left out and why. Lintian's notes and its summary lines are no findings.
CountingLintianFindings() {
    local line ours entry left_out
    ours=$(sed -n 's/^Standards-Version: *//p' "$SOURCE_DIR/debian/control")
    while IFS= read -r line; do
        [[ $line =~ ^[EWIPX]:\  ]] && [[ ! $line =~ ^I:\ Lintian\ run\ was ]] || continue
        left_out=
        if [ "$1" != sid ]; then
            if [[ $line =~ newer-standards-version\ ([^ ]+)\ \(current\ is\ ([^ ]+)\)$ ]] &&
                [ "${BASH_REMATCH[1]}" = "$ours" ] &&
                dpkg --compare-versions "$ours" gt "${BASH_REMATCH[2]}"; then
                left_out="it knows an older Policy than unstable's"
            fi
            for entry in "${OLDER_LINTIAN_FINDINGS[@]}"; do
                [[ $line =~ ${entry%%|*} ]] && left_out=${entry#*|}
            done
        fi
        if [ -n "$left_out" ]; then
            echo "left out: $line ($1's lintian: $left_out)" >&2
        else
            echo "$line"
        fi
    done
}
