"""tumblok7 under real keys: nothing moves until a click in the window; then
the piece falls a row a second, and each press of an arrow (150 ms apart)
moves it one column; the close box ends the game."""
import time

from vantor_e2e import XSession, run_dir, main_guard
from tumblok7_screen import filled_cells, press, steady_cells


def test():
    with XSession() as x:
        prog = x.start(run_dir() + "/tumblok7")
        wid = x.wait_window("^Vantor$")
        origin = x.canvas_origin(wid)
        x.focus(wid)

        piece = steady_cells(x, origin)
        assert len(piece) == 4 and max(r for r, _ in piece) <= 3, piece
        # Keys before the click do nothing, and nothing falls.
        press(x, wid, "Left", 2)
        time.sleep(1.2)
        assert filled_cells(x.screenshot(), origin) == piece

        ox, oy = origin
        x.click(ox + 125, oy + 400)
        start = time.time()

        def columns():
            return sorted({c for _, c in steady_cells(x, origin)})

        before = columns()
        key, shift = ("Left", -1) if before[0] >= 3 else ("Right", 1)
        press(x, wid, key, 2)
        time.sleep(0.2)
        assert columns() == [c + 2 * shift for c in before], (before, columns())
        press(x, wid, key, 1)
        time.sleep(0.2)
        assert columns() == [c + 3 * shift for c in before]

        # The piece falls one row per second of the 10 polls.
        top = min(r for r, _ in steady_cells(x, origin))
        t0 = time.time()
        time.sleep(2.2)
        fallen = min(r for r, _ in steady_cells(x, origin)) - top
        elapsed = time.time() - t0
        assert 1 <= fallen <= elapsed + 1, (fallen, elapsed)
        assert time.time() - start < 10

        x.close_box(wid)
        assert prog.wait_exit(timeout=10) == 0


main_guard(test)
