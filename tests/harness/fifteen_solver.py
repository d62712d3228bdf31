# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
"""The tests' own short solver of a dealt board, for the scripts that play a whole game as a
player would: weighted A* on the tiles' Manhattan distances, a few dozen moves, quickly."""

import heapq

SIDE = 4


def Neighbours(i):
    row, column = divmod(i, SIDE)
    for r, c in ((row - 1, column), (row + 1, column), (row, column - 1), (row, column + 1)):
        if 0 <= r < SIDE and 0 <= c < SIDE:
            yield r * SIDE + c


def Distance(board):
    return sum(abs(i // SIDE - (t - 1) // SIDE) + abs(i % SIDE - (t - 1) % SIDE)
               for i, t in enumerate(board) if t)


def Solve(names):
    """The cells to press, in turn, from the board whose cells read names ("blank" for the
    blank) to the tiles in order; None where no sequence of moves gets there."""
    start = tuple(0 if n == "blank" else int(n) for n in names)
    goal = tuple(list(range(1, SIDE * SIDE)) + [0])
    came = {start: None}
    queue = [(Distance(start), 0, start)]
    while queue:
        _, steps, board = heapq.heappop(queue)
        if board == goal:
            presses = []
            while came[board] is not None:
                board, pressed = came[board]
                presses.append(pressed)
            return presses[::-1]
        blank = board.index(0)
        for cell in Neighbours(blank):
            after = list(board)
            after[blank], after[cell] = after[cell], 0
            after = tuple(after)
            if after not in came:
                came[after] = (board, cell)
                heapq.heappush(queue, (steps + 1 + 3 * Distance(after), steps + 1, after))
    return None
