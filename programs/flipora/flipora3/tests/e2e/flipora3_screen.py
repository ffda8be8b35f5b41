"""Reading flipora3's window from a screenshot, and the move rule, shared by
its end-to-end tests."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from vantor_e2e import (BLACK, BLUE, GREEN, RED, WHITE, XSession, cpu_used_over, ink,  # noqa: E402,F401
                        run_dir)

OPENING_LINES = ["nombre de joueurs", "Tape 0 si tu es une tortue et 1 si tu es un lievre",
                 "Niveau facile    : tape 1", "Niveau moyen     : tape 2", "Niveau difficile : tape 3",
                 "Tape 1 si tu veux les pions blancs", "Tape 2 si tu veux les pions noirs", "Tape ton Prenom"]
STEPS = ((1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (-1, -1), (1, -1), (-1, 1))


def centre(x, y):
    return 64 * x + 32, 64 * y + 32


def read_board(shot, origin):
    """Eight strings, one per row y; 'O' white, 'X' black, '.' empty, '?' other."""
    names = {WHITE: "O", BLACK: "X", GREEN: "."}
    return ["".join(names.get(shot.pixel(origin[0] + 64 * x + 32, origin[1] + 64 * y + 32), "?")
                    for x in range(8)) for y in range(8)]


def persons_turn(shot, origin):
    """The person's turn square (9,3) is on blue."""
    return shot.pixel(origin[0] + 576 + 4, origin[1] + 192 + 4) == BLUE


def flips(board, me, x, y):
    if board[y][x] != ".":
        return []
    other = "X" if me == "O" else "O"
    turned = []
    for dx, dy in STEPS:
        run, cx, cy = [], x + dx, y + dy
        while 0 <= cx < 8 and 0 <= cy < 8 and board[cy][cx] == other:
            run.append((cx, cy))
            cx, cy = cx + dx, cy + dy
        if run and 0 <= cx < 8 and 0 <= cy < 8 and board[cy][cx] == me:
            turned += run
    return turned


def legal(board, me):
    """Legal squares (x, y), columns first as the game scans them."""
    return [(x, y) for x in range(8) for y in range(8) if flips(board, me, x, y)]


def play(board, me, x, y):
    rows = [list(r) for r in board]
    for fx, fy in flips(board, me, x, y) + [(x, y)]:
        rows[fy][fx] = me
    return ["".join(r) for r in rows]


def start_flipora3(x):
    prog = x.start(os.path.join(run_dir(), "flipora3"), cwd=run_dir(), stdin="")
    wid = x.wait_window("^Vantor$")
    return prog, wid, x.canvas_origin(wid)


def click_square(x, origin, sx, sy):
    px, py = centre(sx, sy)
    x.click(origin[0] + px, origin[1] + py)
