#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
"""Runs Debian's Orca with its debug log written line by line, so that a test reads what Orca
speaks as it speaks it: Orca opens the log with Python's default buffering, which holds lines
back until some kilobytes have gathered. Usage: orca_line_log.py LOG [ORCA OPTIONS...]"""

import builtins
import runpy
import sys

log = sys.argv[1]
buffered_open = builtins.open


def LineBufferedLog(file, mode="r", *args, **kwargs):
    if file == log:
        return buffered_open(file, mode, buffering=1, encoding="utf-8")
    return buffered_open(file, mode, *args, **kwargs)


builtins.open = LineBufferedLog
sys.argv = ["orca", "--debug-file", log] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
