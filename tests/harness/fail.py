# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
"""How every Python helper of the tests fails and waits, as tests/harness/fail.sh does for the
shell: a failure is one line on stderr, "FAIL: " and its reason, then what the helper shows on
failure, and status 1; every wait for an event or a state has the one bound,
MAVRILO_WAIT_SECONDS, the shell's."""

import os
import sys
import time

# What a loaded machine may take, and short of every test's own time limit.
WAIT_SECONDS = float(os.environ.get("MAVRILO_WAIT_SECONDS", "60"))
# How often a wait looks again.
POLL_SECONDS = 0.05

_shown_on_failure = []


def ShowOnFailure(describe):
    """Has every failure from now on show the text that `describe` returns then, as the shell's
    Fail shows the session's logs."""
    _shown_on_failure.append(describe)


def Fail(message):
    print("FAIL: " + message, file=sys.stderr)
    for describe in _shown_on_failure:
        print(describe(), file=sys.stderr)
    sys.exit(1)


def Deadline():
    """When a wait that starts now ends."""
    return time.monotonic() + WAIT_SECONDS


def WaitFor(check, failure=None, between=lambda: None, deadline=None):
    """Polls `check` until it returns something true, and returns that, until the deadline (the
    bound from now unless given); runs `between` before each look, to pump a main loop or read
    a log. In vain, it fails with `failure`, a reason or a function that gives one then, or,
    with none, returns None."""
    deadline = Deadline() if deadline is None else deadline
    while True:
        between()
        found = check()
        if found:
            return found
        if time.monotonic() >= deadline:
            break
        time.sleep(POLL_SECONDS)
    if failure is None:
        return None
    Fail(failure() if callable(failure) else failure)
