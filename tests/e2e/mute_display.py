#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
"""A display that takes connections and never serves them, at an abstract Unix socket name.

Usage: mute_display.py hang-up|silent NAME READY_FILE
hang-up closes each connection as soon as it is taken, before a byte is read; silent keeps each
open and says nothing. READY_FILE is written once the socket listens. Runs until killed."""
import socket
import sys

mode, name, ready = sys.argv[1:]
listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
listener.bind("\0" + name)
listener.listen(16)
with open(ready, "w") as note:
    note.write("listening\n")
kept = []
while True:
    connection, _ = listener.accept()
    if mode == "hang-up":
        connection.close()
    else:
        kept.append(connection)
