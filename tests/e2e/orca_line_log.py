#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
"""Runs Debian's Orca with its debug log written line by line, so that a test reads what Orca
speaks as it speaks it: Orca opens the log with Python's default buffering, which holds lines
back until some kilobytes have gathered. Usage: orca_line_log.py LOG [ORCA OPTIONS...]"""

import builtins
import runpy
import sys
import types

log = sys.argv[1]
buffered_open = builtins.open


def LineBufferedLog(file, mode="r", *args, **kwargs):
    if file == log:
        return buffered_open(file, mode, buffering=1, encoding="utf-8")
    return buffered_open(file, mode, *args, **kwargs)


builtins.open = LineBufferedLog
# Orca names its process "orca", by which every other Orca of the user finds it: one started
# later refuses to start, and one told --replace ends it. Its setproctitle does nothing here, so
# that the test's Orca keeps its interpreter's name and a user's own Orca never meets it.
setproctitle = types.ModuleType("setproctitle")
setproctitle.setproctitle = lambda name: None
sys.modules["setproctitle"] = setproctitle
sys.argv = ["orca", "--debug-file", log] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
