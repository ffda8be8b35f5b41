"""tumblok3 under real keys: S and Q move the piece one column per pass, Z
turns it counter-clockwise, and without a side key it falls a row per pass;
then W before every pass drops each piece where it enters until one no longer
fits: "GAME OVER" shows beside the well and a click ends with exit code 0."""
import time

from vantor_e2e import XSession, run_dir, main_guard
from tumblok3_screen import (coloured_cells, ink, normalised, piece_in_empty_well,
                             turned_counter_clockwise)


def next_change(x, origin, cells, timeout=2.0):
    """Waits for the piece's next change on the screen; returns its cells then."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        now = piece_in_empty_well(x, origin)
        if now != cells:
            return now
    raise AssertionError("the piece did not change")


def first_sideways_change(x, origin, cells):
    """Follows the plain falls until the piece moves or turns; returns (before, after)."""
    for _ in range(4):
        now = next_change(x, origin, cells)
        if now != {(r + 1, c) for (r, c) in cells}:
            return cells, now
        cells = now
    raise AssertionError("only plain falls were seen")


def test():
    with XSession() as x:
        prog = x.start(run_dir() + "/tumblok3")
        wid = x.wait_window("^Vantor$")
        origin = x.canvas_origin(wid)
        x.focus(wid)

        # The first piece enters at the top and falls a row per pass.
        cells = piece_in_empty_well(x, origin)
        assert min(r for r, _ in cells) <= 3, cells
        after = next_change(x, origin, cells)
        assert after == {(r + 1, c) for (r, c) in cells}, (cells, after)

        # One press of S, then S, then Q, a pass apart: one column each way.
        for key, dc in (("s", 1), ("s", 1), ("q", -1)):
            x.key(key, wid=wid)
            before, now = first_sideways_change(x, origin, piece_in_empty_well(x, origin))
            moved = {(r, c + dc) for (r, c) in before}
            assert now in (moved, {(r + 1, c) for (r, c) in moved}), (key, before, now)
        # Z: a quarter turn counter-clockwise (the square looks the same turned).
        before = piece_in_empty_well(x, origin)
        if normalised(before) != turned_counter_clockwise(before):
            x.key("z", wid=wid)
            before, now = first_sideways_change(x, origin, before)
            assert normalised(now) == turned_counter_clockwise(before), (before, now)

        # W before every pass until the well is full.
        t0 = time.time()
        while "Please click to terminate Vantor" not in prog.stdout():
            assert time.time() - t0 < 50, "the game did not end"
            x.key("w", wid=wid, delay_ms=0)
            time.sleep(0.05)
        shot = x.wait_until(lambda s: ink(s, origin, 350, 200, 100, 18) > 30, timeout=3,
                            what="GAME OVER")
        settled = coloured_cells(shot, origin)
        assert any(r <= 2 for (r, _) in settled), "the stack does not reach the top"
        assert len(settled) >= 20, len(settled)
        print("played to the end in %.1f s" % (time.time() - t0))
        ox, oy = origin
        x.click(ox + 400, oy + 100)
        assert prog.wait_exit(timeout=10) == 0


main_guard(test)
