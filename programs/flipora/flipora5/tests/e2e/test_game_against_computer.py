"""A person (black) against the computer (white): the red dots of the start,
ignored presses, a legal press answered by a white disc, then a whole game by
clicks on dotted squares to its result. The finished game waits without using
the processor, and its close box ends it with exit code 0."""
import time

from flipora5_screen import (RED, XSession, click_square, count, cpu_used_over, discs, hints, ink, legal,
                             read_screen, start_flipora5)
from vantor_e2e import main_guard

START = ["........", "........", "........", "...OX...", "...XO...", "........", "........", "........"]


def persons_turn(shot, origin):
    """The board when the person is asked to play (dots on black's squares, the indicator white), else None."""
    screen = read_screen(shot, origin)
    board = discs(screen)
    if "?" in "".join(screen) or not hints(screen) or hints(screen) != sorted(legal(board, "X")):
        return None
    if shot.pixel(origin[0] + 520, origin[1] + 135) != (255, 255, 255):
        return None
    return board


def game_over(shot, origin):
    board = discs(read_screen(shot, origin))
    if "?" in "".join(board) or legal(board, "X") or legal(board, "O"):
        return None
    return board if ink(shot, origin, 460, 350, 170, 18, RED) > 30 else None


def test():
    with XSession() as x:
        prog, wid, origin = start_flipora5(x)
        shot = x.wait_until(lambda s: hints(read_screen(s, origin)) == [(2, 3), (3, 2), (4, 5), (5, 4)],
                            timeout=10, what="the four red dots")
        assert discs(read_screen(shot, origin)) == START

        # Ignored: the last grid line, the panel, an occupied square, a square closing nothing.
        x.click(origin[0] + 450, origin[1] + 175)
        x.click(origin[0] + 560, origin[1] + 300)
        click_square(x, origin, 3, 3)
        click_square(x, origin, 0, 0)
        time.sleep(0.5)
        assert discs(read_screen(x.screenshot(), origin)) == START

        # Black on (2,3); the computer answers with a white disc of its own.
        click_square(x, origin, 2, 3)
        shot = x.wait_until(lambda s: persons_turn(s, origin) is not None, timeout=20, what="the computer's answer")
        board = persons_turn(shot, origin)
        assert board[2][3] == "X" and count(board, "O") == 3 and count(board, "X") == 3, board

        moves = 1
        while True:
            r, c = legal(board, "X")[0]
            before = 64 - count(board, ".")
            click_square(x, origin, r, c)
            moves += 1
            # The computer's answer may turn the person's new disc at once.
            shot = x.wait_until(lambda s: 64 - count(discs(read_screen(s, origin)), ".") > before
                                and (persons_turn(s, origin) or game_over(s, origin)),
                                timeout=30, what="the game going on after move %d" % moves)
            if game_over(shot, origin):
                board = game_over(shot, origin)
                break
            board = persons_turn(shot, origin)
        assert moves > 5, moves
        assert prog.running()
        used = cpu_used_over(prog.proc.pid, 3.0)
        assert used < 0.3, "the finished game used %.2f s of processor in 3 s" % used
        x.close_box(wid)
        assert prog.wait_exit(timeout=10) == 0
        assert "Dying...." in prog.stderr(), prog.stderr()
        assert "Vantor Error" not in prog.stderr(), prog.stderr()


main_guard(test)
