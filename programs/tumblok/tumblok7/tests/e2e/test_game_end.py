"""tumblok7 played to its end: after the click, every piece is pushed to the
left wall and then down until it rests; the pile grows at the left until a
piece cannot leave the top row, "GAME OVER !! DOMMAGE !! REJOUEZ !!" shows in
red, and a click ends the program with exit code 0."""
import time

from vantor_e2e import XSession, run_dir, main_guard
from tumblok7_screen import RED, free_fall, press, steady_cells

OVER = "Please click to terminate Vantor"


def test():
    with XSession() as x:
        prog = x.start(run_dir() + "/tumblok7")
        wid = x.wait_window("^Vantor$")
        origin = x.canvas_origin(wid)
        x.focus(wid)
        steady_cells(x, origin)
        ox, oy = origin
        x.click(ox + 125, oy + 400)

        settled = set()
        pieces = 0
        deadline = time.time() + 50
        while OVER not in prog.stdout():
            assert time.time() < deadline, "the game did not end"
            cells = steady_cells(x, origin)
            settled &= cells
            piece = cells - settled
            if not piece:
                time.sleep(0.1)  # the next piece comes at the next step
                continue
            pieces += 1
            press(x, wid, "Left", min(c for _, c in piece))
            if OVER in prog.stdout():
                break
            cells = steady_cells(x, origin)
            settled &= cells
            piece = cells - settled
            press(x, wid, "Down", free_fall(piece, settled) + 1)
            # The piece rests: it joins the pile.
            time.sleep(0.3)
            settled = steady_cells(x, origin)

        prog.wait_output(OVER)
        # The window may paint the end a little after the line is read.
        x.wait_until(lambda s: s.count(ox + 5, oy + 10, 240, 16, RED) > 30, timeout=5, what="GAME OVER")
        assert pieces >= 4, pieces
        # The pile is at the left: its cells lie mostly in the left half.
        left = sum(1 for _, c in settled if c < 5)
        assert left > len(settled) // 2, sorted(settled)
        x.click(ox + 125, oy + 400)
        assert prog.wait_exit(timeout=10) == 0


main_guard(test)
