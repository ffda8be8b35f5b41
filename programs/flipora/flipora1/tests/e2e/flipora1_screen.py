"""Reading flipora1's window from a screenshot, and a model of its rules,
shared by its end-to-end tests."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from vantor_e2e import (BLACK, BLUE, CYAN, MAGENTA, RED, WHITE, XSession, cpu_used_over, ink,  # noqa: E402,F401
                        run_dir)

REFUSED = "Couillon tu peux pas jouer"
DIRECTIONS = ((1, 0), (0, 1), (-1, 0), (0, -1), (1, 1), (1, -1), (-1, -1), (-1, 1))


def centre(x, y):
    return 60 * x + 30, 60 * y + 30


def read_square(shot, origin, x, y):
    """'O' white disc, 'X' black disc, 'w' white's hint, 'b' black's hint, '.' empty, '?' other."""
    cx, cy = centre(x, y)
    return {WHITE: "O", BLACK: "X", CYAN: "w", MAGENTA: "b", BLUE: "."}.get(
        shot.pixel(origin[0] + cx, origin[1] + cy), "?")


def read_board(shot, origin):
    """Eight strings, one per row y, one character per column x."""
    return ["".join(read_square(shot, origin, x, y) for x in range(8)) for y in range(8)]


def wait_screen(x, origin, expected, timeout=10):
    """Waits until the board shows the expected rows (see Model.expected_screen)."""
    return x.wait_until(lambda s: read_board(s, origin) == expected, timeout=timeout,
                        what="board %r" % (expected,))


def start_flipora1(x):
    prog = x.start(os.path.join(run_dir(), "flipora1"), cwd=run_dir())
    wid = x.wait_window("^Vantor$")
    origin = x.canvas_origin(wid)
    # The indicator shows white once the board is ready.
    x.wait_pixel(origin[0] + 540, origin[1] + 135, WHITE, timeout=10)
    return prog, wid, origin


def click_square(x, origin, sx, sy, button=1):
    cx, cy = centre(sx, sy)
    x.click(origin[0] + cx, origin[1] + cy, button)


class Model:
    """The game's rules on a board of rows of 'O', 'X' and '.'."""

    def __init__(self):
        self.rows = [list("........") for _ in range(8)]
        self.rows[3][3] = self.rows[4][4] = "O"
        self.rows[3][4] = self.rows[4][3] = "X"

    def cell(self, x, y):
        return self.rows[y][x]

    def flips(self, me, x, y):
        if self.cell(x, y) != ".":
            return []
        other = "X" if me == "O" else "O"
        turned = []
        for dx, dy in DIRECTIONS:
            run, cx, cy = [], x + dx, y + dy
            while 0 <= cx < 8 and 0 <= cy < 8 and self.cell(cx, cy) == other:
                run.append((cx, cy))
                cx, cy = cx + dx, cy + dy
            if run and 0 <= cx < 8 and 0 <= cy < 8 and self.cell(cx, cy) == me:
                turned += run
        return turned

    def legal(self, me):
        return [(x, y) for x in range(8) for y in range(8) if self.flips(me, x, y)]

    def play(self, me, x, y):
        for fx, fy in self.flips(me, x, y) + [(x, y)]:
            self.rows[fy][fx] = me

    def discs(self):
        return ["".join(r) for r in self.rows]

    def count(self, me):
        return sum(r.count(me) for r in self.rows)

    def expected_screen(self, mover):
        """The board with the hints of the side to move."""
        rows = [list(r) for r in self.rows]
        for x, y in self.legal(mover) if mover else []:
            rows[y][x] = "w" if mover == "O" else "b"
        return ["".join(r) for r in rows]
