# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
"""Prints the titles of the windows that GNOME Shell's window tracker holds, a line each.

The Shell answers GetWindows only to the desktop portal's bus names, so this takes one of them
on the session bus first (a private bus, in the tests).
"""
import sys
import time

from gi.repository import Gio, GLib

PORTAL = "org.freedesktop.impl.portal.desktop.gtk"


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                  "RequestName", GLib.Variant("(su)", (PORTAL, 4)), None, 0, -1, None)
    # The Shell learns of the name's new owner a moment later.
    for _ in range(40):
        try:
            reply = bus.call_sync("org.gnome.Shell.Introspect", "/org/gnome/Shell/Introspect",
                                  "org.gnome.Shell.Introspect", "GetWindows", None, None, 0,
                                  5000, None)
            break
        except GLib.Error as error:
            if "not allowed" not in error.message:
                print(error.message, file=sys.stderr)
                return 1
            time.sleep(0.25)
    else:
        print("GNOME Shell never let this in", file=sys.stderr)
        return 1
    (windows,) = reply.unpack()
    for properties in windows.values():
        print(properties.get("title", ""))
    return 0


sys.exit(main())
