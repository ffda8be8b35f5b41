"""tumblok2 under real keys: the piece falls about a row a second at level 0
without keeping a processor busy, each arrow press moves it one column or row,
Z and A turn it either way, the up arrow does nothing, P holds the game until P
comes again and swallows every other key, and the close box ends it."""
import time

from vantor_e2e import XSession, run_dir, main_guard
from tumblok2_screen import cpu_seconds, falling_piece, normalised, shifted, turned_clockwise


def row_changes(x, origin, count, timeout):
    """Times at which the falling piece's cells go down a row, `count` of them."""
    times, last = [], falling_piece(x, origin)
    deadline = time.time() + timeout
    while len(times) < count and time.time() < deadline:
        now = falling_piece(x, origin)
        if now != last and now != shifted(last, 1, 0):
            # A screenshot may catch the piece half redrawn: look again.
            now = falling_piece(x, origin)
        if now == shifted(last, 1, 0):
            times.append(time.time())
        elif now != last:
            raise AssertionError("the piece moved by itself other than down: %r to %r" % (last, now))
        last = now
    assert len(times) == count, "the piece stopped falling"
    return times


def test():
    with XSession() as x:
        prog = x.start(run_dir() + "/tumblok2")
        wid = x.wait_window("^Vantor$")
        origin = x.canvas_origin(wid)
        x.focus(wid)

        # The piece comes in from above the well and falls a row every 0.5 to 1.5 s.
        first = falling_piece(x, origin, timeout=8)
        assert min(r for r, _ in first) == 0, first
        before = cpu_seconds(prog.proc.pid)
        t0 = time.time()
        times = row_changes(x, origin, 3, timeout=6)
        busy = (cpu_seconds(prog.proc.pid) - before) / (time.time() - t0)
        gaps = [b - a for a, b in zip(times, times[1:])]
        print("rows of fall %s s apart, %.0f%% of a processor" % (["%.2f" % g for g in gaps], 100 * busy))
        assert all(0.5 <= g <= 1.5 for g in gaps), gaps
        assert busy < 0.5, "the fall keeps %.0f%% of a processor busy" % (100 * busy)

        def after_keys(keys, expected_from):
            """Presses the keys just after a row of fall; the piece must show as
            expected_from(cells), give or take the next row of fall."""
            row_changes(x, origin, 1, timeout=3)
            start = falling_piece(x, origin)
            x.key(*keys, wid=wid, delay_ms=20)
            time.sleep(0.1)
            now = falling_piece(x, origin)
            want = expected_from(start)
            assert now in (want, shifted(want, 1, 0)), (keys, start, now)
            return now

        after_keys(["Left", "Left"], lambda s: shifted(s, 0, -2))
        after_keys(["Right"] * 3, lambda s: shifted(s, 0, 3))
        after_keys(["Down"] * 3, lambda s: shifted(s, 3, 0))
        after_keys(["Up", "Up"], lambda s: s)
        row_changes(x, origin, 1, timeout=3)
        start = falling_piece(x, origin)
        x.key("z", wid=wid)
        time.sleep(0.1)
        assert normalised(falling_piece(x, origin)) == turned_clockwise(start)
        x.key("a", wid=wid)
        time.sleep(0.1)
        assert normalised(falling_piece(x, origin)) == normalised(start)

        # P holds the piece where it is for as long as it likes, whatever else is pressed.
        x.key("p", wid=wid)
        time.sleep(0.1)
        held = falling_piece(x, origin)
        for _ in range(4):
            x.key("Left", "Right", "Down", "z", wid=wid, delay_ms=20)
            time.sleep(0.4)
            assert falling_piece(x, origin) == held
        x.key("p", wid=wid)
        row_changes(x, origin, 1, timeout=2)

        x.close_box(wid)
        assert prog.wait_exit(timeout=10) == 0
        assert "Dying...." in prog.stderr()


main_guard(test)
