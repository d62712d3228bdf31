#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
"""Plays a whole game through Orca alone, as a blind player would: Orca's flat review on the
keypad to read, KP_Divide to click the reviewed object, and nothing else. What Orca speaks is
read from its debug log (argument 1). The deal is learnt from what Orca says of it; a small
solver of the test's own picks the moves. Each move must be spoken with the moved tile and the
blank's new place, review must read the board as it is, and the completion the banner and the
time. Each line read at the start and under the banner must go to a braille display with the
words spoken; what a display shows of it is printed. Everything Orca said in the game is printed
at the end."""

import ctypes
import os
import re
import sys
import time

from gi.repository import Gio, GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from fail import Deadline, Fail, ShowOnFailure, WaitFor  # noqa: E402
from fifteen_solver import SIDE, Solve  # noqa: E402
from orca_readings import Reading  # noqa: E402

SOLVED = [str(n) for n in range(1, 16)] + ["blank"]
CAPTION = "Put the tiles in order"
# The window's facts, from the geometry that the build wrote (LoadGeometry exports them).
TITLE = os.environ["TITLE"]
PICTURE = os.environ["START_PICTURE_NAME"]
READING = Reading(os.environ["ORCA_VERSION"], TITLE)
BANNER = "Well done!!! You finished this game. Try agein!"
# The banner's lines, as review reads them over the board's four rows.
BANNER_LINES = ["Well done!!!", "You finished this", "game.", "Try agein!"]
# Orca 43 writes the voice right after the utterance, Orca 48 after a space.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?[\[{]")
# A move or a deal is told by a notification, or, where Qt has one, by its own announcement,
# which Orca speaks as the sentence alone.
DEAL = re.compile(r"^(?:notification )?New game\. " +
                  r" ".join(rf"Row {r}: (\S+) (\S+) (\S+) (\S+)\." for r in range(1, 5)))
MOVE = re.compile(r"^(?:notification )?(\d+) moved (up|down|left|right), blank at row (\d), "
                  r"column (\d)")
TIME = re.compile(r"^Time \d\d:\d\d?:\d\d?\.?$")
CLOCK = re.compile(r"00:\d\d?:\d\d?")
CLOCK_LINE = 5
# Whether Orca came to a game already dealt, its clock running.
DEALT = os.environ["GAME_DEALT"] == "1"

log = open(sys.argv[1], encoding="utf-8", errors="replace")
log.read()  # what Orca spoke before this game
pending = ""
said = []  # everything Orca spoke since the game started
role_held = False  # the role of a notification spoken apart, whose text is still to come
pressed = 0  # keys pressed
received = 0  # key presses that Orca has finished with
released = 0  # key releases that Orca has finished with
lost = 0  # presses that never reached Orca, each pressed again
# Releases that never reached Orca: Orca takes keys in order, so a press after a press that it
# finished with, with no release between, shows the release lost.
releases_lost = 0
last_key_event = None  # the kind of key event that Orca finished with last
KEY_EVENT = re.compile(r"\^\^\^\^\^ PROCESS ATSPI_KEY_(PRESSED|RELEASED)_EVENT")
# The line that Orca gives a braille display, whether or not one is attached, with its end mark.
BRAILLE = re.compile(r"BRAILLE LINE:  '(.*)'$")
# The part of it that a display shows, and the review cursor's cell there, counted from 1.
VISIBLE = re.compile(r"     VISIBLE:  '(.*)', cursor=(\d+)$")
# What Orca spoke and gave a braille display, in the log's order: ("said", utterance),
# ("braille", line) and ("shown", (what of it a display shows, the cursor's cell)).
logged = []


ShowOnFailure(lambda: "Orca said:\n  " + "\n  ".join(said))


def Heard():
    """What Orca spoke since last asked, utterance by utterance."""
    global pending
    pending += log.read()
    lines = pending.split("\n")
    pending = lines.pop()
    global received, released, releases_lost, last_key_event
    for kind in (m.group(1) for m in map(KEY_EVENT.search, lines) if m):
        if kind == "RELEASED":
            released += 1
        else:
            received += 1
            if last_key_event == "PRESSED":
                releases_lost += 1
        last_key_event = kind
    for line in lines:
        for kind, pattern in (("said", SPOKEN), ("braille", BRAILLE), ("shown", VISIBLE)):
            if m := pattern.search(line):
                logged.append((kind, m.group(1) if kind != "shown" else m.groups()))
    new = Joined(m.group(1) for m in map(SPOKEN.search, lines) if m)
    said.extend(new)
    return new


def Joined(utterances):
    """A notification as one utterance, its role and its text, as Orca 43 speaks it."""
    global role_held
    joined = []
    for utterance in utterances:
        if role_held:
            joined.append("notification " + utterance)
            role_held = False
        elif READING["role_apart"] and utterance == "notification":
            role_held = True
        else:
            joined.append(utterance)
    return joined


def Words(utterance):
    return utterance.split()


class Keyboard:
    """The X server's test keyboard, pressing a key by its own keycode alone. xdotool types a
    key at the first place its search of the keymap finds it, with what that place needs held:
    on unstable's keymap, Alt with the keypad's /, which Orca then takes for another command."""

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                 ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            Fail("the X server cannot be opened")

    def Code(self, key):
        keycode = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(key.encode()))
        if keycode == 0:
            Fail(f"the keyboard has no key {key}")
        return keycode

    def Send(self, key, down):
        self.xtest.XTestFakeKeyEvent(self.display, self.Code(key), int(down), 0)
        self.x11.XSync(self.display, 0)


class MutterKeyboard:
    """GNOME Shell's keyboard on Wayland, where no X server takes test keys: a remote desktop
    session of Mutter's presses a key by its evdev code alone, and the Shell passes it to Orca
    as a real key's, through the keyboard monitor Orca listens to there."""

    # The keys the player presses, by their codes in the kernel's input event codes.
    CODES = {"KP_Home": 71, "KP_Up": 72, "KP_Page_Up": 73, "KP_Left": 75, "KP_Right": 77,
             "KP_Divide": 98}
    SESSION = "org.gnome.Mutter.RemoteDesktop.Session"

    def __init__(self):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        self.session = self.Call("/org/gnome/Mutter/RemoteDesktop",
                                 "org.gnome.Mutter.RemoteDesktop", "CreateSession", None,
                                 "(o)").unpack()[0]
        self.Call(self.session, self.SESSION, "Start")

    def Call(self, path, interface, method, arguments=None, answer=None):
        return self.bus.call_sync("org.gnome.Mutter.RemoteDesktop", path, interface, method,
                                  arguments, GLib.VariantType(answer) if answer else None,
                                  0, -1, None)

    def Send(self, key, down):
        if key not in self.CODES:
            Fail(f"the keyboard has no key {key}")
        self.Call(self.session, self.SESSION, "NotifyKeyboardKeycode",
                  GLib.Variant("(ub)", (self.CODES[key], down)))


# On Wayland an X display, if any, is XWayland's, whose test keys reach only its own clients.
keyboard = MutterKeyboard() if os.environ.get("XDG_SESSION_TYPE") == "wayland" else Keyboard()

# Orca reads a key pressed twice within its double-click time (half a second) as another command:
# the current line twice is that line spelled.
DOUBLE_CLICK_S = 0.5
last_key = (None, 0.0)


# A press that Orca has not answered by then is let go, so that Orca's log can say whether the
# press reached it at all.
UNANSWERED_S = 10


def Await(expect, deadline, stop=lambda: False):
    """The first utterance from now on that `expect` accepts; None at the deadline, or once
    `stop` holds with no such utterance."""
    answer = None

    def AnsweredOrStopped():
        nonlocal answer
        answer = next((utterance for utterance in Heard() if expect(utterance)), None)
        return answer is not None or stop()

    WaitFor(AnsweredOrStopped, deadline=deadline)
    return answer


def Press(key, expect, what):
    """Presses a key, holds it until Orca speaks an utterance that `expect` accepts, as a hand
    holds a key until it hears the answer, and releases it; returns the utterance. Orca 51 runs
    a command a moment after its key's press, and keeps flat review's list only while the key
    before it was released before that moment: a key let go at once, as `xdotool key` does,
    would have it build the list afresh, at the window's top, at every key. A press that never
    reached Orca, its release alone in Orca's log, is pressed again and counted."""
    global last_key, pressed, lost
    Heard()
    deadline = Deadline()
    while True:
        if last_key[0] == key:
            time.sleep(max(0.0, last_key[1] + 2 * DOUBLE_CLICK_S - time.monotonic()))
        pressed += 1
        keyboard.Send(key, True)
        last_key = (key, time.monotonic())
        answer = Await(expect, min(deadline, time.monotonic() + UNANSWERED_S))
        keyboard.Send(key, False)
        # Orca takes keys in order: once it is done with every release, this one's too, it has
        # had every press that reached it.
        answer = answer or Await(expect, deadline, lambda: released + releases_lost == pressed)
        if answer is not None:
            return answer
        if released + releases_lost < pressed or received + lost == pressed:
            Fail(f"after {key}, Orca never said {what}")
        # Orca counts the press again from the release it had, as a second click.
        last_key = (key, time.monotonic())
        lost += 1
        print(f"Orca received the release of {key} alone, and it was pressed again")


def AnyLine(utterance):
    """What review speaks for a key: neither the key's own echo nor a notification, which may
    come at any time, as the banner does at the tick after the last move."""
    return (utterance.strip() not in ("", "slash") and not utterance.startswith("notification ")
            and not TIME.search(utterance) and not MOVE.search(utterance)
            and not DEAL.search(utterance))


class Review:
    """Orca's flat review of the window, line by line: the caption, the board's four rows, the
    clock and the picture; where on it the review cursor is."""

    def __init__(self):
        self.line = 0
        self.word = 0

    def Enter(self):
        first = Press("KP_Up", AnyLine, "the first line")
        if READING["review_title"]:
            if first != TITLE:
                Fail(f"review began with {first!r}, not the window's title")
            first = Press("KP_Page_Up", AnyLine, "the caption")
        if first != CAPTION:
            Fail(f"review began with {first!r}, not the caption")
        self.line, self.word = 0, 0

    def ToLine(self, line):
        spoken = None
        while self.line != line:
            key = "KP_Page_Up" if line > self.line else "KP_Home"
            spoken = Press(key, AnyLine, "the next line")
            self.line += 1 if line > self.line else -1
            self.word = 0
        return spoken

    def ToWord(self, word):
        spoken = None
        while self.word != word:
            key = "KP_Right" if word > self.word else "KP_Left"
            spoken = Press(key, AnyLine, "the next word")
            self.word += 1 if word > self.word else -1
        return spoken

    def CurrentLine(self):
        return Press("KP_Up", AnyLine, "the current line")


def Brailled(key, what):
    """What Orca speaks for a review key, and the line it gives a braille display after that,
    which it prints with what a display shows of it. The last key's braille may come after
    this key was pressed."""
    before = len(logged)
    spoken = Press(key, AnyLine, what)

    def BrailleAfterSpeech():
        since = logged[before:]
        said_at = next((i for i, event in enumerate(since) if event == ("said", spoken)), None)
        if said_at is None:
            return None
        after = since[said_at + 1:]
        line = next((value for kind, value in after if kind == "braille"), None)
        seen = next((value for kind, value in after if kind == "shown"), None)
        return (line, seen) if line is not None and seen is not None else None

    line, (seen, cursor) = WaitFor(BrailleAfterSpeech,
                                   f"Orca gave a braille display nothing for {what}", Heard)
    print(f"braille of {what}, {spoken.strip()!r}: {line!r}; a display shows {seen!r}, the "
          f"cursor at cell {cursor}")
    return spoken, line, seen


def ReadWindow():
    """The window's lines below the caption, read from the caption down; a braille display gets
    each of the board's rows with the words spoken, then its end mark, and shows every word of it
    at once, on the 32 cells that Orca fills when no display tells it its width."""
    lines = []
    for line in range(1, 7):
        spoken, brailled_line, seen = Brailled("KP_Page_Up", f"line {line}")
        if line <= SIDE and Words(brailled_line) != Words(spoken) + ["$l"]:
            Fail(f"Orca said {spoken!r} and gave a braille display {brailled_line!r}")
        if line <= SIDE and Words(seen)[:len(Words(spoken))] != Words(spoken):
            Fail(f"Orca said {spoken!r} and a braille display shows only {seen!r}")
        lines.append(spoken.strip())
        review.line += 1
    return lines


def Click(what, pattern):
    """Clicks the reviewed object and waits for Orca to speak what that changed."""
    spoken = Press("KP_Divide", pattern.search, what)
    return pattern.search(spoken)


def Row(board, r):
    return board[r * SIDE:(r + 1) * SIDE]


def Direction(source, target):
    if target == source - SIDE:
        return "up"
    if target == source + SIDE:
        return "down"
    return "left" if target < source else "right"


def UnderBanner(review, line):
    """Whether review's current line reads as it does once the banner has come: the banner's
    line where it covers the board's row, or, for an Orca that may build review afresh at the
    window's title as the banner comes (Orca 51), the title, the review cursor then on it."""
    if READING["banner_on_title"] and line.strip() == TITLE:
        review.line = -1
        return True
    return 1 <= review.line <= SIDE and line.strip() == BANNER_LINES[review.line - 1]


review = Review()
review.Enter()
lines = [CAPTION] + ReadWindow()
if DEALT:
    # Orca came to a game under way: the board is learnt from review, and the clock runs.
    board = [word for line in lines[1:5] for word in Words(line)]
    if sorted(board) != sorted(SOLVED) or board == SOLVED or not CLOCK.fullmatch(
            lines[CLOCK_LINE]) or lines[CLOCK_LINE] == "00:00:00" or lines[6] != PICTURE:
        Fail(f"review read the game under way as {lines}")
    print(f"the game under way, as review read it: {' '.join(board)}, the clock at "
          f"{lines[CLOCK_LINE]}")
else:
    if [Words(line) for line in lines[1:5]] != [Row(SOLVED, r) for r in range(SIDE)] \
            or lines[CLOCK_LINE] != "00:00:00" or lines[6] != PICTURE:
        Fail(f"review read the window at start as {lines}")
    # The deal, from the picture: Orca speaks the new board, row by row.
    board = list(Click("the deal", DEAL).groups())
    if sorted(board) != sorted(SOLVED) or board[15] != "blank" or board == SOLVED:
        Fail(f"the deal was spoken as {board}")
    print(f"the deal, as Orca spoke it: {' '.join(board)}")
moves = Solve(board)
if moves is None:
    Fail(f"the board {board} cannot be solved")
print(f"{len(moves)} moves to solve it")

# Review reads the clock as it runs, first while it shows one digit of seconds: a review that
# reads a text again only as far as it read it first, never told that it changed, would read
# it short once it shows two, as the completed game's clock is read below.
clock = review.ToLine(CLOCK_LINE).strip()
while clock == lines[CLOCK_LINE]:
    clock = review.CurrentLine().strip()
if not CLOCK.fullmatch(clock):
    Fail(f"after the deal, review read the clock as {clock!r}")
print(f"the clock, as review read it once it ran: {clock}")

for move, cell in enumerate(moves, 1):
    r, c = divmod(cell, SIDE)
    # On the way, review reads the board as it is now.
    spoken = review.ToLine(1 + r)
    if spoken is not None and Words(spoken) != Row(board, r):
        Fail(f"move {move}: review read row {r + 1} as {spoken!r}, not {Row(board, r)}")
    # What a braille display shows of the first move's cell, reached from the cell before it.
    if move == 1 and c > 0:
        review.ToWord(c - 1)
        spoken, _, _ = Brailled("KP_Right", f"cell {cell + 1}")
        review.word += 1
    else:
        spoken = review.ToWord(c)
    if spoken is not None and Words(spoken) != [board[cell]]:
        Fail(f"move {move}: review read cell {cell + 1} as {spoken!r}, not {board[cell]!r}")
    blank = board.index("blank")
    tile, direction, row, column = Click(f"move {move}", MOVE).groups()
    expected = (board[cell], Direction(cell, blank), str(r + 1), str(c + 1))
    if (tile, direction, row, column) != expected:
        Fail(f"move {move} was spoken as {tile} {direction}, blank at {row}, {column}, not "
             f"{expected}")
    board[blank], board[cell] = board[cell], "blank"
    line = review.CurrentLine()
    # The last move's row may already lie under the banner, and read as the banner does there.
    if board == SOLVED and UnderBanner(review, line):
        continue
    if Words(line) != Row(board, r):
        Fail(f"after move {move}, review's current line was {line!r}, not {Row(board, r)}")

# The completion, at the next tick: the banner, then the time it took, which Orca 43 speaks
# apart and Orca 48 with the banner.
def Completion():
    banner = "notification " + BANNER
    for i, utterance in enumerate(said):
        if READING["time_apart"]:
            if utterance == banner and i + 1 < len(said) and TIME.search(said[i + 1]):
                return said[i + 1]
        elif utterance.startswith(banner + " ") and TIME.search(utterance[len(banner) + 1:]):
            return utterance[len(banner) + 1:]
    return None


WaitFor(Completion, "the completion was never spoken with the time", Heard)
print(f"the completion, as Orca spoke it: {BANNER} {Completion()}")
time_taken = Completion().removeprefix("Time ").rstrip(".")

# While the banner shows, review reads its lines where it covers the board's rows, and no tile:
# at once, on the row it was on (Orca 51 may be on the window's title), and then the window from
# the top, each line once, the clock stopped at the time told.
line = review.CurrentLine()
if not UnderBanner(review, line):
    Fail(f"under the banner, review's current line read {line!r}")
review.ToLine(0)
lines = [CAPTION] + ReadWindow()
if lines[1:5] != BANNER_LINES or lines[CLOCK_LINE] != time_taken or lines[6] != PICTURE:
    Fail(f"review read the completed game as {lines}")

# A new deal from the picture hides the banner, and review reads the new board at once.
board = list(Click("the next deal", DEAL).groups())
for r in range(SIDE):
    spoken = review.ToLine(1 + r)
    if Words(spoken) != Row(board, r):
        Fail(f"after the next deal, review read row {r + 1} as {spoken!r}, not {Row(board, r)}")
# Qt hands each key to Orca and keeps a copy until Orca's answer comes; a game closed before
# that leaks the copy, and the sanitizers would report it. Orca answers once it is done with the
# key's release.
WaitFor(lambda: released + releases_lost >= pressed,
        lambda: f"Orca finished with {released} of the {pressed} keys pressed, "
                f"{releases_lost} releases lost", Heard)

# Each move and each deal is spoken once.
told = [u for u in said if MOVE.search(u) or DEAL.search(u)]
deals = 1 if DEALT else 2
if len(told) != len(moves) + deals:
    Fail(f"Orca spoke {len(told)} moves and deals, for {len(moves)} moves and {deals} deals")
print("Orca said, in order:\n  " + "\n  ".join(said))
print(f"a whole game played through Orca alone, {len(moves)} moves")
if lost:
    print(f"{lost} of the {pressed} key presses never reached Orca, and were pressed again")
if releases_lost:
    print(f"{releases_lost} of the {pressed} key releases never reached Orca")
