"""tumblok6 under real keys: the first piece is the red one of entry 0 at the
top; each arrow press moves it one column, up turns it; space drops it to the
floor at once, and the next piece falls at the normal pace, a row every half
second."""
import time

from vantor_e2e import XSession, run_dir, main_guard
from tumblok6_screen import BLUE, RED, play_cells, shape, steady_piece, wait_for


def test():
    with XSession() as x:
        prog = x.start(run_dir() + "/tumblok6")
        wid = x.wait_window("^Vantor$")
        origin = x.canvas_origin(wid)
        x.focus(wid)

        cells = steady_piece(x, origin, RED)
        assert shape(cells) == {(0, 0), (1, 0), (1, 1), (2, 1)}, cells
        assert min(cx for cx, _ in cells) == 8 and min(cy for _, cy in cells) <= 1, cells

        def columns_after(keys, shift):
            before = steady_piece(x, origin, RED)
            x.key(*keys, wid=wid, delay_ms=120)
            time.sleep(0.25)
            after = steady_piece(x, origin, RED)
            assert min(cx for cx, _ in after) == min(cx for cx, _ in before) + shift, (keys, before, after)
            return after

        columns_after(["Left", "Left", "Left"], -3)
        columns_after(["Right"], 1)
        turned = columns_after(["Up"], 0)
        assert shape(turned) == {(1, 0), (0, 1), (1, 1), (0, 2)}, turned

        # Space: within a second the piece lies blue on the floor (row 28).
        x.key("space", wid=wid)
        shot = wait_for(x, lambda s: any(c == BLUE and cy == 28 for (cx, cy), c in play_cells(s, origin).items()),
                        1, "the dropped piece on the floor")
        # Near the floor: the next piece, which may be blue too, enters at the top.
        settled = {p for p, c in play_cells(shot, origin).items() if c == BLUE and p[1] >= 20}
        assert len(settled) == 4 and shape(settled) == shape(turned), settled

        # The next piece falls a row every 500 ms (five ticks of 100 ms or more).
        top = min(cy for _, cy in steady_piece(x, origin, above=20))
        start = time.time()
        time.sleep(1.5)
        now = steady_piece(x, origin, above=20)
        elapsed = time.time() - start
        fallen = min(cy for _, cy in now) - top
        assert 1 <= fallen <= elapsed / 0.5 + 1, (fallen, elapsed)

        x.close_box(wid)
        assert prog.wait_exit(timeout=10) == 0


main_guard(test)
