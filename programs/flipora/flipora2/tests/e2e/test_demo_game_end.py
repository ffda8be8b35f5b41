"""The computer plays both sides to the end: the result is written on the
right, one click ends the program with exit code 1."""
from flipora2_screen import (XSession, ZONE_DEMO, can_move, click_window, count, ink, read_board,
                             start_flipora2)
from vantor_e2e import main_guard


def test():
    with XSession() as x:
        prog, origin = start_flipora2(x)
        click_window(x, origin, ZONE_DEMO)
        # The result's first line at (528, 352).
        shot = x.wait_until(lambda s: ink(s, origin, 528, 352, 84, 18) > 20, timeout=90,
                            what="the result of the game")
        assert prog.running(), "the program must wait for a click after the result"
        board = read_board(shot, origin)
        assert "?" not in "".join(board), board
        black, white = count(board, "X"), count(board, "O")
        assert not can_move(board, "X") and not can_move(board, "O"), "ended while a side could move: %r" % board
        if black != white:
            assert ink(shot, origin, 528, 372, 84, 18) > 20, "the winner's second line is missing"
        click_window(x, origin, (300, 300))
        code = prog.wait_exit(timeout=10)
        assert code == 1, "exit code %r" % code
        assert "Vantor Error" not in prog.stderr(), prog.stderr()


main_guard(test)
