"""tumblok6 played to its end with space for every piece: the pieces pile up
in their entry columns until one settles in row 1; "GAME OVER" shows in red,
and a click ends the program with exit code 0."""
import time

from vantor_e2e import XSession, run_dir, main_guard
from tumblok6_screen import BLUE, RED, play_cells


def test():
    with XSession() as x:
        prog = x.start(run_dir() + "/tumblok6")
        wid = x.wait_window("^Vantor$")
        origin = x.canvas_origin(wid)
        x.focus(wid)
        deadline = time.time() + 40
        while "Please click to terminate Vantor" not in prog.stdout():
            assert time.time() < deadline, "the game did not end"
            x.key("space", wid=wid)
            time.sleep(0.15)
        ox, oy = origin
        # The window may paint the end a little after the line is read.
        shot = x.wait_until(lambda s: s.count(ox + 130, oy + 225, 80, 16, RED) > 30, timeout=5, what="GAME OVER")
        settled = {p for p, c in play_cells(shot, origin).items() if c == BLUE}
        assert any(cy == 1 for _, cy in settled) and any(cy == 28 for _, cy in settled), settled
        assert all(8 <= cx <= 10 for cx, _ in settled), settled
        # Rows were never full: nothing scored.
        assert shot.count(ox + 420, oy + 150, 90, 16, (0, 0, 0)) > 0
        x.click(ox + 450, oy + 400)
        assert prog.wait_exit(timeout=10) == 0


main_guard(test)
