"""tumblok4 under real keys: the piece enters at the top and steps down a row
a second; each arrow press moves it one column or row, up turns it; then down
presses drop every piece where it enters until a settled cell reaches the top
row: the well fills with red, "Game over!" shows, and a click ends with exit
code 0."""
import time

from vantor_e2e import XSession, run_dir, main_guard
from tumblok4_screen import (BLACK, BLUE, RED, WHITE, cells_of, falling_piece, ink, normalised,
                             shifted, turned_counter_clockwise)


def just_stepped(x, origin):
    """Waits for the piece's next step down by itself; returns its cells then."""
    last = falling_piece(x, origin)
    deadline = time.time() + 3
    while time.time() < deadline:
        now = falling_piece(x, origin)
        if now == shifted(last, 1, 0):
            return now
        last = now
    raise AssertionError("the piece did not step down by itself")


def test():
    with XSession() as x:
        prog = x.start(run_dir() + "/tumblok4")
        wid = x.wait_window("^Vantor$")
        origin = x.canvas_origin(wid)
        x.focus(wid)

        # The piece enters at the top, within rows 0 and 1 of columns 5..8 (the
        # bar lies along row 0 alone); the score shows.
        shot = x.wait_until(lambda s: len(cells_of(s, origin, BLACK)) == 4, timeout=8, what="the first piece")
        cells = cells_of(shot, origin, BLACK)
        rows = {r for r, _ in cells}
        assert 0 in rows and rows <= {0, 1} and all(5 <= c <= 8 for _, c in cells), cells
        assert ink(shot, origin, 300, 160, 100, 18, BLACK) > 20, "no score"
        assert not cells_of(shot, origin, BLUE)
        ox, oy = origin
        assert shot.pixel(ox + 10, oy + 200) == BLUE and shot.pixel(ox + 230, oy + 390) == BLUE  # wall, floor

        def check(keys, expected_from):
            start = just_stepped(x, origin)
            t0 = time.time()
            x.key(*keys, wid=wid, delay_ms=40)
            time.sleep(0.15)
            now = falling_piece(x, origin)
            want = expected_from(start)
            assert time.time() - t0 < 0.9, "too slow to tell the keys from the next step"
            assert now == want, (keys, start, now)

        check(["Left", "Left"], lambda s: shifted(s, 0, -2))
        check(["Right"] * 3, lambda s: shifted(s, 0, 3))
        check(["Down"] * 2, lambda s: shifted(s, 2, 0))
        start = just_stepped(x, origin)
        x.key("Up", wid=wid)
        time.sleep(0.15)
        assert normalised(falling_piece(x, origin)) == turned_counter_clockwise(start)

        # Down presses until the end.
        t0 = time.time()
        while "Please click to terminate Vantor" not in prog.stdout():
            assert time.time() - t0 < 50, "the game did not end"
            x.key(*(["Down"] * 20), wid=wid, delay_ms=5)
            time.sleep(0.3)
        shot = x.wait_until(lambda s: ink(s, origin, 80, 160, 80, 18, BLACK) > 20, timeout=3,
                            what="Game over!")
        assert ink(shot, origin, 0, 0, 240, 400, RED) > 0.9 * 240 * 400
        assert not ink(shot, origin, 0, 0, 240, 400, BLUE)
        assert ink(shot, origin, 240, 0, 240, 400, WHITE) > 0.9 * 240 * 400
        print("played to the end in %.1f s" % (time.time() - t0))
        x.click(ox + 300, oy + 300)
        assert prog.wait_exit(timeout=10) == 0


main_guard(test)
