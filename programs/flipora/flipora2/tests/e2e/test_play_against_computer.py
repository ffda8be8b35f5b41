"""A person plays black against the computer at level 2: an illegal press is
refused, a legal press plays, and the computer answers with white."""
import time

from flipora2_screen import (XSession, ZONE_LEVEL2, click_window, count, read_board, square_centre,
                             start_flipora2)
from vantor_e2e import main_guard

START = ["........", "........", "........", "...XO...", "...OX...", "........", "........", "........"]


def board_is(x, origin, expected, timeout=10):
    shot = x.wait_until(lambda s: read_board(s, origin) == expected, timeout=timeout,
                        what="board %r" % expected)
    return shot


def test():
    with XSession() as x:
        prog, origin = start_flipora2(x)
        click_window(x, origin, ZONE_LEVEL2)
        shot = board_is(x, origin, START)
        # The turn indicator shows black: the person's turn.
        assert shot.pixel(origin[0] + 544, origin[1] + 64) == (0, 0, 0)

        # Refused: an empty square that closes nothing, an occupied square,
        # and presses right of and below the board.
        for point in (square_centre(1, 1), square_centre(4, 5), (560, 300), (611, 513), (300, 513)):
            click_window(x, origin, point)
        time.sleep(1.0)
        assert read_board(x.screenshot(), origin) == START, "an illegal press changed the board"
        assert prog.running()

        # Legal: black on (3,5) turns (4,5).
        click_window(x, origin, square_centre(3, 5))
        shot = x.wait_until(lambda s: read_board(s, origin)[2][4] == "X" and read_board(s, origin)[3][4] == "X"
                            and count(read_board(s, origin), "X") + count(read_board(s, origin), "O") == 6,
                            timeout=15, what="black's move and the computer's answer")
        board = read_board(shot, origin)
        assert "?" not in "".join(board), board
        # White's answer turned at least one disc and placed one: white has 3, black 3.
        assert count(board, "O") == 3 and count(board, "X") == 3, board
        assert "Vantor Error" not in prog.stderr(), prog.stderr()
        assert prog.running(), "the game ended early"


main_guard(test)
