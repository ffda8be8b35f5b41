"""Without its picture files the game draws plain stand-ins and stays
playable; each missing file is reported once."""
import os
import tempfile

from flipora2_screen import (INTRO_BACKGROUND, XSession, ZONE_LEVEL2, click_window, count, read_board, run_dir,
                             square_centre)
from vantor_e2e import main_guard

START = ["........", "........", "........", "...XO...", "...OX...", "........", "........", "........"]


def test():
    with XSession() as x, tempfile.TemporaryDirectory() as empty_dir:
        prog = x.start(os.path.join(run_dir(), "flipora2"), cwd=empty_dir)
        win = x.wait_window("^Vantor$")
        origin = x.canvas_origin(win)
        x.wait_pixel(origin[0] + 10, origin[1] + 10, INTRO_BACKGROUND, timeout=10)
        click_window(x, origin, ZONE_LEVEL2)
        x.wait_until(lambda s: read_board(s, origin) == START, timeout=10, what="the plain board")
        click_window(x, origin, square_centre(3, 5))
        shot = x.wait_until(lambda s: count(read_board(s, origin), "X") + count(read_board(s, origin), "O") == 6,
                            timeout=15, what="a move and the computer's answer")
        board = read_board(shot, origin)
        assert board[2][4] == "X" and count(board, "O") == 3, board
        for name in ("intro.gif", "damier2.gif", "noir2.bmp", "blanc2.bmp"):
            reported = prog.wait_count(name, 1, stream="stderr")
            assert reported == 1, "%s reported %d times: %r" % (name, reported, prog.stderr())
        assert prog.running()


main_guard(test)
