#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
"""The Python harness's wait returns what it waited for as soon as it comes, and at the bound,
MAVRILO_WAIT_SECONDS, fails with its reason as it is then, what the helper shows on failure
after it, and status 1; or, given no reason, returns None."""

import os
import subprocess
import sys

HARNESS = os.path.dirname(os.path.abspath(__file__))

# Each case: a helper's lines after `from fail import ...`, its status, and what its stderr
# and stdout must read.
CASES = [
    ("found on the third look",
     "looks = []\n"
     "print(WaitFor(lambda: looks.append(1) or (len(looks) == 3 and 'found')), len(looks))",
     0, "", "found 3\n"),
    ("in vain, with no reason",
     "print(WaitFor(lambda: None))", 0, "", "None\n"),
    ("in vain, with a reason as it is at the bound",
     "state = ['at the start']\n"
     "ShowOnFailure(lambda: 'what the helper shows')\n"
     "WaitFor(lambda: None, lambda: 'still ' + state[0], lambda: state.__setitem__(0, 'later'))\n"
     "print('went on')",
     1, "FAIL: still later\nwhat the helper shows\n", ""),
]

failed = False
for name, lines, status, stderr, stdout in CASES:
    helper = f"import sys\nsys.path.insert(0, {HARNESS!r})\nfrom fail import *\n{lines}\n"
    run = subprocess.run([sys.executable, "-c", helper], capture_output=True, text=True,
                         env=dict(os.environ, MAVRILO_WAIT_SECONDS="0.3"))
    if (run.returncode, run.stderr, run.stdout) != (status, stderr, stdout):
        print(f"FAIL: {name}: status {run.returncode}, stderr {run.stderr!r}, "
              f"stdout {run.stdout!r}", file=sys.stderr)
        failed = True
if failed:
    sys.exit(1)
print("the Python harness: waits return at once, fail at the bound with the reason then")
