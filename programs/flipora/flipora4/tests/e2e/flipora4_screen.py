"""Reading flipora4's window from a screenshot, and the move rule, shared by
its end-to-end tests."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from vantor_e2e import BLACK, GREEN, RED, WHITE, XSession, cpu_used_over, run_dir  # noqa: E402,F401

STEPS = ((-1, 1), (0, 1), (1, 1), (1, 0), (1, -1), (0, -1), (-1, -1), (-1, 0))
HINTS_BUTTON = (550, 425)


def centre(x, y):
    """Pixel at the middle of square (x, y), both 1..8."""
    return 50 * x + 25, 50 * y + 25


def read_screen(shot, origin):
    """Eight strings, one per row; 'O' white, 'X' black, 'h' red dot, '.' empty, '?' other."""
    names = {WHITE: "O", BLACK: "X", RED: "h", GREEN: "."}
    rows = []
    for y in range(1, 9):
        row = ""
        for x in range(1, 9):
            px, py = centre(x, y)
            row += names.get(shot.pixel(origin[0] + px, origin[1] + py), "?")
        rows.append(row)
    return rows


def discs(screen):
    return [r.replace("h", ".") for r in screen]


def dots(screen):
    return sorted((x + 1, y + 1) for y in range(8) for x in range(8) if screen[y][x] == "h")


def indicator(shot, origin):
    return shot.pixel(origin[0] + 600, origin[1] + 225)


def flips(board, me, x, y):
    """Discs turned by me on (x, y), both 1..8."""
    if board[y - 1][x - 1] != ".":
        return []
    other = "O" if me == "X" else "X"
    turned = []
    for dx, dy in STEPS:
        run, cx, cy = [], x + dx, y + dy
        while 1 <= cx <= 8 and 1 <= cy <= 8 and board[cy - 1][cx - 1] == other:
            run.append((cx, cy))
            cx, cy = cx + dx, cy + dy
        if run and 1 <= cx <= 8 and 1 <= cy <= 8 and board[cy - 1][cx - 1] == me:
            turned += run
    return turned


def legal(board, me):
    """Columns first, each top to bottom, as the game lists them."""
    return [(x, y) for x in range(1, 9) for y in range(1, 9) if flips(board, me, x, y)]


def play(board, me, x, y):
    rows = [list(r) for r in board]
    for fx, fy in flips(board, me, x, y) + [(x, y)]:
        rows[fy - 1][fx - 1] = me
    return ["".join(r) for r in rows]


def start_flipora4(x):
    prog = x.start(os.path.join(run_dir(), "flipora4"), cwd=run_dir())
    wid = x.wait_window("^Vantor$")
    origin = x.canvas_origin(wid)
    x.wait_pixel(origin[0] + 600, origin[1] + 225, BLACK, timeout=10)
    return prog, wid, origin


def click(x, origin, point):
    x.click(origin[0] + point[0], origin[1] + point[1])


def click_square(x, origin, sx, sy):
    click(x, origin, centre(sx, sy))
