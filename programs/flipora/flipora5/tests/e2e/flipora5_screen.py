"""Reading flipora5's window from a screenshot, and the move rule, shared by
its end-to-end tests."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from vantor_e2e import (BLACK, GREEN, RED, WHITE, XSession, cpu_used_over, ink,  # noqa: E402,F401
                        run_dir)

DIRECTIONS = ((-1, 1), (0, 1), (1, 1), (1, 0), (1, -1), (0, -1), (-1, -1), (-1, 0))


def centre(row, col):
    return 50 * col + 75, 50 * row + 75


def read_square(shot, origin, row, col):
    """'O' white disc, 'X' black disc, 'h' red hint dot, '.' empty, '?' other."""
    x, y = centre(row, col)
    return {WHITE: "O", BLACK: "X", RED: "h", GREEN: "."}.get(shot.pixel(origin[0] + x, origin[1] + y), "?")


def read_screen(shot, origin):
    return ["".join(read_square(shot, origin, r, c) for c in range(8)) for r in range(8)]


def discs(screen):
    return [row.replace("h", ".") for row in screen]


def hints(screen):
    return sorted((r, c) for r in range(8) for c in range(8) if screen[r][c] == "h")


def legal(board, me):
    other = "O" if me == "X" else "X"
    squares = []
    for r in range(8):
        for c in range(8):
            if board[r][c] != ".":
                continue
            for dr, dc in DIRECTIONS:
                rr, cc, seen = r + dr, c + dc, 0
                while 0 <= rr < 8 and 0 <= cc < 8 and board[rr][cc] == other:
                    rr, cc, seen = rr + dr, cc + dc, seen + 1
                if seen and 0 <= rr < 8 and 0 <= cc < 8 and board[rr][cc] == me:
                    squares.append((r, c))
                    break
    return squares


def count(board, ch):
    return sum(row.count(ch) for row in board)


def start_flipora5(x):
    prog = x.start(os.path.join(run_dir(), "flipora5"), cwd=run_dir())
    wid = x.wait_window("^Vantor$")
    origin = x.canvas_origin(wid)
    x.wait_pixel(origin[0] + 75 + 150, origin[1] + 75 + 150, WHITE, timeout=10)  # disc (3,3)
    return prog, wid, origin


def click_square(x, origin, row, col):
    px, py = centre(row, col)
    x.click(origin[0] + px, origin[1] + py)
