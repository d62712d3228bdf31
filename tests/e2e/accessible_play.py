#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
"""Reads and plays the running game through AT-SPI, from outside, as a screen reader would: the
sixteen cells in order, a Press on a tile beside the blank and on others, each move and deal
told by Qt's announcement or a notification, a deal from the start picture, a whole game solved
by Press alone, and the banner that it ends with."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from fail import Fail, WaitFor  # noqa: E402
from fifteen_solver import SIDE, Solve  # noqa: E402

import pyatspi
from gi.repository import GLib

SOLVED = [str(n) for n in range(1, 16)] + ["blank"]
BANNER = "Well done!!! You finished this game. Try agein!"
# The window's facts, from the geometry that the build wrote (LoadGeometry exports them).
TITLE = os.environ["TITLE"]
PICTURE = os.environ["START_PICTURE_NAME"]

events = []


def Pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def Await(what, check):
    """What `check` finds, once it finds something, with libatspi's events taken in meanwhile."""
    return WaitFor(check, "waited in vain for " + what, Pump)


def Fresh(accessible):
    # libatspi keeps what it read; the game's own state is what counts.
    accessible.clearCache()
    return accessible


def Children(accessible):
    Fresh(accessible)
    return [Fresh(accessible.getChildAtIndex(i)) for i in range(accessible.childCount)]


def FindFrame():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "mavrilo":
            frames = [c for c in Children(app) if c.getRole() == pyatspi.ROLE_FRAME]
            if frames and frames[0].name == TITLE and frames[0].childCount > 0:
                return frames[0]
    return None


def PartsByRole(frame):
    parts = {}
    for child in Children(frame):
        parts.setdefault(child.getRole(), []).append(child)
    return parts


def OnlyPart(frame, role):
    found = PartsByRole(frame).get(role, [])
    if len(found) != 1:
        Fail(f"{len(found)} parts of role {pyatspi.Atspi.Role(role).value_nick}, not one")
    return found[0]


def Names(board):
    return [cell.name for cell in Children(board)]


def TextOf(label):
    return Fresh(label).queryText().getText(0, -1)


def Extents(accessible):
    box = Fresh(accessible).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.x + box.width, box.y + box.height


def Covers(outer, inner):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and outer[2] >= inner[2] \
        and outer[3] >= inner[3]


def Showing(cells):
    return [cell.getState().contains(pyatspi.STATE_SHOWING) for cell in cells]


def Press(accessible):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if names != ["Press"]:
        Fail(f"{accessible.name!r} offers {names}, not Press alone")
    action.doAction(0)


def Record(event):
    events.append((event.type, event.source))
    if event.type.startswith("object:announcement"):
        announced.append(event.any_data)


announced = []  # what Qt's own announcement told, where Qt has one (6.8 on)


def Told(text):
    """Whether the game told the text: by Qt's announcement, or by a notification that shows."""
    if text in announced:
        return True
    node = Notification(frame, text)
    return bool(node and EventsFrom("object:state-changed:showing", [node]))


def Notification(frame, name, showing=True):
    """The window's notification of that name that shows, or, showing=False, that is hidden."""
    found = [n for n in PartsByRole(frame).get(pyatspi.ROLE_NOTIFICATION, [])
             if n.name == name and Showing([n]) == [showing]]
    return found[0] if found else None


def EventsFrom(kind, sources):
    return {id(s) for t, s in events if t.startswith(kind) and s in sources}


pyatspi.Registry.registerEventListener(Record, "object:property-change:accessible-name",
                                       "object:text-changed", "object:state-changed:showing",
                                       "object:announcement")
frame = Await("the game's window in the accessible tree", FindFrame)

# The window at start: the caption, the board in order, the clock, the picture; the banner hidden,
# a child all the same, so that a reader meets it before it shows.
board = OnlyPart(frame, pyatspi.ROLE_TABLE)
clock_and_caption = PartsByRole(frame).get(pyatspi.ROLE_LABEL, [])
texts = sorted(TextOf(label) for label in clock_and_caption)
if texts != ["00:00:00", "Put the tiles in order"]:
    Fail(f"the labels read {texts}")
clock = next(label for label in clock_and_caption if TextOf(label) == "00:00:00")
picture = OnlyPart(frame, pyatspi.ROLE_PUSH_BUTTON)
if picture.name != PICTURE or picture.description != "התחל, the word on the picture: start":
    Fail(f"the start picture is named {picture.name!r}, described {picture.description!r}")
if any(Showing(PartsByRole(frame).get(pyatspi.ROLE_NOTIFICATION, []))):
    Fail("a banner shows before the game is played")
hidden_banner = Notification(frame, BANNER, showing=False)
if hidden_banner is None:
    Fail("the hidden banner is not among the window's children")
if Names(board) != SOLVED:
    Fail(f"the cells read {Names(board)} at start")
table = board.queryTable()
if (table.nRows, table.nColumns) != (SIDE, SIDE):
    Fail(f"the board is {table.nRows} x {table.nColumns}")
cells = Children(board)
for i, cell in enumerate(cells):
    row, column = table.getRowAtIndex(i), table.getColumnAtIndex(i)
    if (row, column) != divmod(i, SIDE) or table.getAccessibleAt(row, column).name != cell.name:
        Fail(f"cell {i + 1} is at row {row}, column {column}")

# Presses on the blank and on tiles not beside it do nothing; one beside it slides.
for k in (16, 1, 11):
    Press(cells[k - 1])
    if Names(board) != SOLVED:
        Fail(f"a Press on cell {k} changed the board: {Names(board)}")
Pump()
events.clear()
Press(cells[12 - 1])
moved = SOLVED[:11] + ["blank"] + SOLVED[12:15] + ["12"]
if Names(board) != moved:
    Fail(f"a Press on tile 12 beside the blank left {Names(board)}")
Await("the two cells' renaming after a move",
      lambda: len(EventsFrom("object:property-change:accessible-name",
                              [cells[11], cells[15]])) == 2)
Await("the move told", lambda: Told("12 moved down, blank at row 3, column 4"))

# The picture's Press deals and starts the clock.
Press(picture)
dealt = Names(board)
if dealt == moved or sorted(dealt) != sorted(SOLVED) or dealt[15] != "blank":
    Fail(f"the deal left {dealt}")
started = time.monotonic()
Await("the clock to leave 00:00:00", lambda: TextOf(clock) != "00:00:00")
print(f"the clock read {TextOf(clock)} {time.monotonic() - started:.2f} s after the deal")
Await("the clock's text change", lambda: EventsFrom("object:text-changed", [clock]))

# Solved by Press alone; at the next tick the banner shows and is announced.
presses = Solve(dealt)
if presses is None:
    Fail(f"the board {dealt} cannot be solved")
for cell in presses:
    Press(cells[cell])
if Names(board) != SOLVED:
    Fail(f"the solver's presses left {Names(board)}")
banner = Await("the banner", lambda: Notification(frame, BANNER))
if banner != hidden_banner:
    Fail("the banner that shows is not the one the window had hidden")
if TextOf(banner) != BANNER or not banner.description.startswith("Time 00:"):
    Fail(f"the banner reads {TextOf(banner)!r}, described {banner.description!r}")
# Under the banner, the board's rows read as its lines, and no tile.
covered = [TextOf(cell).strip() for cell in Children(board)]
lines = ["Well done!!!", "You finished this", "game.", "Try agein!"]
if covered != [lines[i // SIDE] if i % SIDE == 0 else "" for i in range(SIDE * SIDE)]:
    Fail(f"the cells under the banner read {covered}")
Await("the banner's showing", lambda: EventsFrom("object:state-changed:showing", [banner]))
# A magnifier finds the banner where it is drawn, over the whole board, and the cells under it
# are not seen.
if not Covers(Extents(banner), Extents(board)) or Extents(banner) == Extents(frame):
    Fail(f"the banner lies at {Extents(banner)}, the board at {Extents(board)}")
if any(Showing([Fresh(board)] + Children(board))):
    Fail(f"the board and its cells under the banner show: {Showing([board] + Children(board))}")
# A reader that keeps what it read (Orca 43) learns it from their own events.
Await("the board's and every cell's hiding",
      lambda: len(EventsFrom("object:state-changed:showing", [board] + cells)) == SIDE * SIDE + 1)

# The banner covers the board: a Press on a tile beside the blank lands on it, as a click does,
# and nothing under it changes.
if Names(board) != [""] * (SIDE * SIDE):
    Fail(f"the cells under the banner are named {Names(board)}")
Pump()
events.clear()
Press(cells[12 - 1])
# The game sends what a Press changed before it answers it, and the bus keeps their order.
Pump()
if EventsFrom("object:", cells):
    Fail("a Press under the banner changed a cell")
Press(picture)
if Notification(frame, BANNER):
    Fail("the banner stayed after a new deal")
if not all(Showing([Fresh(board)] + Children(board))):
    Fail(f"after the banner, the board and its cells show: {Showing([board] + Children(board))}")
Await("the board's and every cell's showing again",
      lambda: len(EventsFrom("object:state-changed:showing", [board] + cells)) == SIDE * SIDE + 1)
names = Names(board)
rows = " ".join(f"Row {r + 1}: {' '.join(names[r * SIDE:(r + 1) * SIDE])}." for r in range(SIDE))
Await("the deal told, row by row", lambda: Told("New game. " + rows))
print("the accessible tree reads and plays the game")
