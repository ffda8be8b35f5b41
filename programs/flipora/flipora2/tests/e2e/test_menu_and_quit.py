"""The start picture ignores presses outside its zones; its quit zone ends
the program with exit code 0."""
import time

from flipora2_screen import INTRO_BACKGROUND, XSession, ZONE_QUIT, click_window, start_flipora2
from vantor_e2e import main_guard


def test():
    with XSession() as x:
        prog, origin = start_flipora2(x)
        before = x.screenshot().region(origin[0], origin[1], 612, 514)
        # Just outside zone 0 (x 122), between zones 1 and 2 (y 322), right of
        # zone 4 (x 300) and just left of the quit zone (x 471).
        for point in ((122, 258), (80, 322), (300, 450), (471, 450), (600, 20)):
            click_window(x, origin, point)
        time.sleep(1.0)
        assert prog.running(), "a press outside the zones ended the program"
        after = x.screenshot()
        assert after.region(origin[0], origin[1], 612, 514) == before, "a press outside the zones changed the screen"
        assert after.pixel(origin[0] + 10, origin[1] + 10) == INTRO_BACKGROUND

        click_window(x, origin, ZONE_QUIT)
        code = prog.wait_exit(timeout=10)
        assert code == 0, "exit code %r" % code


main_guard(test)
