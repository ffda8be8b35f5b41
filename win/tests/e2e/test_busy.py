"""The window stays responsive while main computes without calling the library."""
import time
from vantor_e2e import XSession, build_dir, main_guard

PROBE = build_dir() + "/win/probes/probe_busy"


def test():
    with XSession() as x:
        p = x.start(PROBE)
        p.wait_output("computing")
        wid = x.wait_window("^busy$")
        ox, oy = x.canvas_origin(wid)
        x.wait_pixel(ox + 120, oy + 70, (0, 0, 255))
        # Move the window while main computes: it is repainted at its new place.
        x.xdotool("windowmove", "--sync", wid, 200, 150)
        x.wait_pixel(200 + 15 + 120, 150 + 15 + 70, (0, 0, 255), timeout=3)
        x.wait_pixel(200 + 15 + 5, 150 + 15 + 5, (255, 255, 0), timeout=3)
        # A click made now is queued and read once main is back.
        x.click(200 + 15 + 42, 150 + 15 + 24)
        assert "computed" not in p.stdout()
        p.wait_output(r"click 1 42 24", timeout=10)
        assert p.wait_exit(10) == 0


main_guard(test)
