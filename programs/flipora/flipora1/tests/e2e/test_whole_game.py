"""Two people share the mouse: the hints of white's first turn, refused
presses (one console line each), an ignored right press, a legal move; then a
whole game by clicks on hinted squares to its result. The finished game waits
without using the processor, and its close box ends it with exit code 0."""
import time

from flipora1_screen import (BLACK, CYAN, MAGENTA, RED, REFUSED, Model, XSession, click_square, cpu_used_over,
                             ink, read_board, start_flipora1, wait_screen)
from vantor_e2e import main_guard


def refused_lines(prog):
    return prog.stdout().count(REFUSED + "\n")


def first_moves(x, prog, origin, model):
    shot = wait_screen(x, origin, model.expected_screen("O"))
    hints = [(cx, cy) for cy, row in enumerate(read_board(shot, origin)) for cx, ch in enumerate(row) if ch == "w"]
    assert sorted(hints) == [(2, 4), (3, 5), (4, 2), (5, 3)], hints
    # A hint is cyan rimmed with magenta.
    assert ink(shot, origin, 4 * 60 + 15, 2 * 60 + 15, 30, 30, MAGENTA) > 20

    # Refused: occupied, closing nothing, the text panel; each one line.
    for n, (sx, sy) in enumerate(((3, 3), (0, 0))):
        click_square(x, origin, sx, sy)
        prog.wait_output("(%s\n){%d}" % (REFUSED, n + 1))
    x.click(origin[0] + 600, origin[1] + 150)
    prog.wait_output("(%s\n){3}" % REFUSED)
    # A right press on a legal square does nothing.
    click_square(x, origin, 4, 2, button=3)
    time.sleep(0.5)
    assert refused_lines(prog) == 3, prog.stdout()
    assert read_board(x.screenshot(), origin) == model.expected_screen("O")

    # Legal: white on (4,2) turns (4,3); black's hints, the counts, a black indicator.
    click_square(x, origin, 4, 2)
    model.play("O", 4, 2)
    shot = wait_screen(x, origin, model.expected_screen("X"))
    assert shot.pixel(origin[0] + 540, origin[1] + 135) == BLACK
    assert ink(shot, origin, 590, 200, 20, 18, CYAN) > 5, "white's count"
    assert ink(shot, origin, 590, 250, 20, 18, MAGENTA) > 5, "black's count"
    assert refused_lines(prog) == 3


def play_to_the_end(x, origin, model):
    mover = "X"
    moves = 1
    while True:
        x_, y_ = model.legal(mover)[0]
        click_square(x, origin, x_, y_)
        model.play(mover, x_, y_)
        moves += 1
        other = "O" if mover == "X" else "X"
        if model.legal(other):
            mover = other
        elif not model.legal(mover):
            mover = None
        wait_screen(x, origin, model.expected_screen(mover))
        if mover is None:
            return moves


def test():
    with XSession() as x:
        prog, wid, origin = start_flipora1(x)
        model = Model()
        first_moves(x, prog, origin, model)
        moves = play_to_the_end(x, origin, model)
        # The result in red where the pass messages go.
        shot = x.wait_until(lambda s: ink(s, origin, 520, 350, 200, 18, RED) > 30, timeout=5, what="the result")
        assert moves > 20, moves
        assert refused_lines(prog) == 3, "a press was refused during the game"
        assert prog.running()
        used = cpu_used_over(prog.proc.pid, 3.0)
        assert used < 0.3, "the finished game used %.2f s of processor in 3 s" % used
        # Presses after the end change nothing.
        click_square(x, origin, 0, 0)
        time.sleep(0.3)
        assert read_board(x.screenshot(), origin) == model.expected_screen(None)
        x.close_box(wid)
        assert prog.wait_exit(timeout=10) == 0
        assert "Dying...." in prog.stderr(), prog.stderr()
        assert "Vantor Error" not in prog.stderr(), prog.stderr()


main_guard(test)
