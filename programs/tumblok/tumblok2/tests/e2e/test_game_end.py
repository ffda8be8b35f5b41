"""tumblok2 played to its end twice by its own means: down presses drop every
piece where it enters until the stack reaches the top; the well fills with
green, the counts of the game show, then the question; O starts a fresh game
in the same window with its panel at 0, N ends, and a click gives exit code 0."""
import time

from vantor_e2e import XSession, run_dir, main_guard
from tumblok2_screen import (BLUE, RED, WHITE, cells_of, ink, panel, play_until_the_end, well_cells)


def check_end_screens(x, origin):
    # The counts: "GAME OVER" and five values on a white well.
    shot = x.wait_until(lambda s: ink(s, origin, 50, 80, 100, 18) > 30, timeout=5,
                        what="GAME OVER")
    assert set(well_cells(shot, origin).values()) <= {WHITE, (0, 0, 0)}
    for top in (140, 180, 220, 260, 300):
        assert ink(shot, origin, 40, top, 80, 18) > 20, "no label at %d" % top
        assert ink(shot, origin, 60, top + 20, 40, 18) > 5, "no value at %d" % (top + 20)
    # 1.8 s later, the question alone.
    shot = x.wait_until(lambda s: ink(s, origin, 40, 80, 120, 18) == 0
                        and ink(s, origin, 40, 210, 120, 18) > 30, timeout=4, what="CONTINUE ?")
    assert ink(shot, origin, 0, 0, 178, 205) == 0


def test():
    with XSession() as x:
        prog = x.start(run_dir() + "/tumblok2")
        wid = x.wait_window("^Vantor$")
        origin = x.canvas_origin(wid)
        x.focus(wid)
        fresh_panel = panel(x.wait_until(lambda s: RED in well_cells(s, origin).values(), timeout=8,
                                         what="the first piece"), origin)

        t0 = time.time()
        pieces = play_until_the_end(x, wid, origin)
        assert pieces >= 5, pieces
        check_end_screens(x, origin)
        print("first game: %d pieces or more, %.1f s" % (pieces, time.time() - t0))

        # O: a new game, the well empty, the panel at 0 again.
        x.key("o", wid=wid)
        shot = x.wait_until(lambda s: ink(s, origin, 40, 210, 120, 18) == 0
                            and RED in well_cells(s, origin).values(), timeout=8, what="a new game")
        assert not cells_of(shot, origin, BLUE)
        assert panel(shot, origin) == fresh_panel
        play_until_the_end(x, wid, origin)
        check_end_screens(x, origin)

        # Keys other than O and N are not answers.
        x.key("x", "Down", wid=wid)
        time.sleep(0.3)
        assert prog.running() and "Please click" not in prog.stdout()
        x.key("n", wid=wid)
        prog.wait_output(r"Please click to terminate Vantor")
        ox, oy = origin
        x.click(ox + 100, oy + 100)
        assert prog.wait_exit(timeout=10) == 0


main_guard(test)
