"""tumblok5 under real keys at level 0: each arrow press moves the falling
piece one column, P shows "PAUSE" in red and nothing falls until another key
is pressed (the P press's own character does not end the pause), then the
piece falls again; the close box ends the game."""
import time

from vantor_e2e import XSession, run_dir, main_guard
from tumblok5_screen import (BLACK, RED, WHITE, choose_level, pause_word_pixels, wait_for, well_cells)


def falling_piece(shot, origin):
    """The cells of the only piece in the well (nothing has settled yet)."""
    cells = well_cells(shot, origin)
    return set(cells) if 4 <= len(cells) <= 5 else None


def steady_piece(x, origin, timeout=3):
    """The piece's cells, read the same on two screenshots in a row (a move
    erases the piece before it draws it again)."""
    deadline = time.time() + timeout
    last = None
    while time.time() < deadline:
        cells = falling_piece(x.screenshot(), origin)
        if cells and cells == last:
            return cells
        last = cells
    raise AssertionError("no steady falling piece within %ss" % timeout)


def columns(cells):
    return sorted({c for (c, _) in cells})


def test():
    with XSession() as x:
        prog = x.start(run_dir() + "/tumblok5")
        wid = x.wait_window("^Vantor$")
        origin = x.canvas_origin(wid)
        x.focus(wid)
        # The menu's words are black on white before any key.
        ox, oy = origin
        shot = x.screenshot()
        assert shot.count(ox + 81, oy + 102, 250, 16, BLACK) > 100, "no menu"
        choose_level(x, wid, 0)

        start = steady_piece(x, origin, 5)
        # It enters in box column 4 (its cells in columns 4..6), within the top rows.
        assert columns(start)[0] in (4, 5) and min(r for (_, r) in start) <= 3, start

        def moved_by(key, presses, shift):
            before = steady_piece(x, origin)
            x.key(*([key] * presses), wid=wid, delay_ms=60)
            time.sleep(0.3)
            now = steady_piece(x, origin)
            assert [c + shift for c in columns(before)] == columns(now), (key, before, now)

        moved_by("Left", 2, -2)
        moved_by("Right", 3, 3)

        # P: the word shows in red and the piece stays put, even after its blinks.
        x.key("p", wid=wid)
        wait_for(x, lambda s: pause_word_pixels(s, origin) > 20, 3, "PAUSE in red")
        time.sleep(0.5)
        held = steady_piece(x, origin)
        time.sleep(2)
        shot = x.screenshot()
        assert falling_piece(shot, origin) == held, "the piece moved during the pause"
        assert pause_word_pixels(shot, origin) > 20

        # Any key resumes: the word goes and the piece falls again.
        x.key("space", wid=wid)
        wait_for(x, lambda s: pause_word_pixels(s, origin) == 0
                 and pause_word_pixels(s, origin, WHITE) == 60 * 16, 3, "PAUSE wiped")
        wait_for(x, lambda s: falling_piece(s, origin) not in (None, held), 3, "the piece falling again")

        x.close_box(wid)
        assert prog.wait_exit(timeout=10) == 0
        assert "Dying...." in prog.stderr()


main_guard(test)
