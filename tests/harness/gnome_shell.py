# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
"""Asks GNOME Shell on the session bus what the tests need to know.

  gnome_shell.py windows       prints the titles of the windows its window tracker holds
  gnome_shell.py screenshot F  writes the whole screen to the PNG file F

The Shell answers these only to the desktop portals' bus names, so this takes them on the
session bus first (a private bus, in the tests): the GTK portal's, which older Shells let in,
and GNOME's own, the only portal that the screenshot service of newer ones (50 on) still lets in.
"""
import sys

from fail import WAIT_SECONDS, WaitFor
from gi.repository import Gio, GLib

PORTALS = ("org.freedesktop.impl.portal.desktop.gtk", "org.freedesktop.impl.portal.desktop.gnome")


def call(bus, interface, method, arguments):
    path = "/" + interface.replace(".", "/")

    # The Shell learns of the name's new owner a moment later. The answer comes in a tuple, which
    # is true even where the answer itself is an empty variant.
    def Answer():
        try:
            return (bus.call_sync(interface, path, interface, method, arguments, None, 0,
                                  int(WAIT_SECONDS * 1000), None),)
        except GLib.Error as error:
            if "not allowed" not in error.message:
                raise
            return None

    return WaitFor(Answer, "GNOME Shell never let this in")[0]


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    for portal in PORTALS:
        bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                      "RequestName", GLib.Variant("(su)", (portal, 4)), None, 0, -1, None)
    if sys.argv[1:] == ["windows"]:
        (windows,) = call(bus, "org.gnome.Shell.Introspect", "GetWindows", None).unpack()
        for properties in windows.values():
            print(properties.get("title", ""))
    elif len(sys.argv) == 3 and sys.argv[1] == "screenshot":
        arguments = GLib.Variant("(bbs)", (False, False, sys.argv[2]))
        (done, _) = call(bus, "org.gnome.Shell.Screenshot", "Screenshot", arguments).unpack()
        return 0 if done else 1
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


try:
    sys.exit(main())
except GLib.Error as error:
    print(error, file=sys.stderr)
    sys.exit(1)
