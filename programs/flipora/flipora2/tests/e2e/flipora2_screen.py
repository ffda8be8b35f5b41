"""Reading flipora2's window from a screenshot, shared by its end-to-end tests."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from vantor_e2e import XSession, ink, run_dir  # noqa: E402,F401

INTRO_BACKGROUND = (0, 96, 48)
SQUARE_GREEN = (0, 128, 64)

# Zone centres of the start picture (window pixels).
ZONE_DEMO = (80, 258)
ZONE_LEVEL2 = (170, 348)
ZONE_QUIT = (513, 450)


def square_centre(row, col):
    return 64 * col - 32, 64 * row - 32


def disc_at(shot, origin, row, col):
    """'X' black disc, 'O' white disc, '.' empty green square, '?' anything else."""
    x, y = square_centre(row, col)
    r, g, b = shot.pixel(origin[0] + x, origin[1] + y)
    if (r, g, b) == SQUARE_GREEN:
        return "."
    if max(r, g, b) < 60:
        return "X"
    if min(r, g, b) > 200:
        return "O"
    return "?"


def read_board(shot, origin):
    return ["".join(disc_at(shot, origin, row, col) for col in range(1, 9)) for row in range(1, 9)]


def count(board, ch):
    return sum(line.count(ch) for line in board)


def start_flipora2(x):
    """Starts the game and waits until its start picture is on the screen; returns (program, origin)."""
    prog = x.start(os.path.join(run_dir(), "flipora2"), cwd=run_dir())
    win = x.wait_window("^Vantor$")
    origin = x.canvas_origin(win)
    x.wait_pixel(origin[0] + 10, origin[1] + 10, INTRO_BACKGROUND, timeout=10)
    return prog, origin


def click_window(x, origin, point):
    x.click(origin[0] + point[0], origin[1] + point[1])


def can_move(board, me):
    """True when the side me ('X' or 'O') has a legal square on the board read from the screen."""
    other = "O" if me == "X" else "X"
    for row in range(8):
        for col in range(8):
            if board[row][col] != ".":
                continue
            for dr, dc in ((0, 1), (0, -1), (-1, 0), (1, 0), (-1, -1), (1, 1), (1, -1), (-1, 1)):
                r, c, seen = row + dr, col + dc, 0
                while 0 <= r < 8 and 0 <= c < 8 and board[r][c] == other:
                    r, c, seen = r + dr, c + dc, seen + 1
                if seen and 0 <= r < 8 and 0 <= c < 8 and board[r][c] == me:
                    return True
    return False
