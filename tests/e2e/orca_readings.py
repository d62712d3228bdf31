#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
"""What each Orca that Orca's test covers does otherwise, one row per major version: Debian 12's
43, Debian 13's 48 and unstable's 51. Usage: orca_readings.py VERSION TITLE prints the row's
facts for the shell, or, for an Orca without a row, why the test does not apply, with status
77."""

import sys

READINGS = {
    # How Orca names the window as it comes ({title}: its title); whether it speaks a
    # notification's role and its text as two utterances (role_apart), and the banner's time
    # apart from the banner (time_apart); whether it may take a new window for the one that just
    # closed (mistakes_restart); whether flat review begins at the window's title, above the
    # caption (review_title); whether review follows the focus unless told not to
    # (review_follows); and whether review, built afresh as the banner comes, may then be on the
    # window's title (banner_on_title).
    43: {"window": "{title} frame", "role_apart": False, "time_apart": True,
         "mistakes_restart": False, "review_title": False, "review_follows": False,
         "banner_on_title": False},
    # Orca 48 marks an object dead by its hash, the address of libatspi's object, and ignores every
    # event from an object with a dead hash for up to a minute; a window that comes as soon as
    # the last closed may be given the dead one's address. It forgets the dead each minute.
    48: {"window": "{title} frame", "role_apart": True, "time_apart": False,
         "mistakes_restart": True, "review_title": False, "review_follows": False,
         "banner_on_title": False},
    # Orca 51 builds review's list afresh whenever the object it reviews tells of text inserted,
    # as the clock does each second, and, following the focus as it does by default, builds it
    # at the focus, in this window, where nothing has it, at the title; told not to follow it,
    # at the reviewed object. The window cannot keep it there under the default: a change left
    # untold, review reads the text again only as far as it first read it.
    51: {"window": "{title}", "role_apart": True, "time_apart": False,
         "mistakes_restart": False, "review_title": True, "review_follows": True,
         "banner_on_title": True},
}


def Reading(version, title):
    """The row for an Orca's version string, with the window's title filled in; None if none."""
    try:
        row = READINGS[int(version.split(".")[0])]
    except (KeyError, ValueError):
        return None
    return dict(row, window=row["window"].format(title=title))


if __name__ == "__main__":
    version, title = sys.argv[1], sys.argv[2]
    reading = Reading(version, title)
    if reading is None:
        covered = ", ".join(str(major) for major in READINGS)
        print(f"this test reads Orca {covered}, and this is Orca {version}")
        sys.exit(77)
    print(f"ORCA_WINDOW_SPOKEN='{reading['window']}'")
    print(f"ORCA_MISTAKES_RESTART={int(reading['mistakes_restart'])}")
    print(f"ORCA_REVIEW_FOLLOWS={int(reading['review_follows'])}")
