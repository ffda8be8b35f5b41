"""A window of pages: its size, page labels, and clicks that go to the active page only."""
from vantor_e2e import XSession, build_dir, main_guard

PROBE = build_dir() + "/win/probes/probe_tabs"


def test():
    with XSession() as x:
        p = x.start(PROBE)
        p.wait_output("ready")
        wid = x.wait_window("^tabs$")
        gx, gy, gw, gh = x.geometry(wid)
        assert (gw, gh) == (430, 350), (gw, gh)
        # Page 0 (red) is shown first, though page 1 is active.
        shot = x.wait_until(lambda s: s.count(gx, gy, gw, gh, (255, 0, 0)) > 100000, what="red page shown")
        assert shot.count(gx, gy, gw, gh, (0, 255, 0)) == 0
        # A click on the shown page 0 is not for the active page 1: GetMouse keeps waiting.
        x.click(gx + 200, gy + 200)
        import time
        time.sleep(0.5)
        assert "click" not in p.stdout()
        # Show page 1 by its tab, click it: now GetMouse returns.
        x.wait_until(lambda s: True)
        tab_y = gy + 12
        for tab_x in range(gx + 20, gx + 200, 10):
            x.click(tab_x, tab_y)
            try:
                x.wait_until(lambda s: s.count(gx, gy, gw, gh, (0, 255, 0)) > 100000, timeout=1, what="green")
                break
            except AssertionError:
                continue
        x.click(gx + 215, gy + 200)
        m = p.wait_output(r"click 1 (\d+) (\d+)")
        assert int(m.group(1)) == 200, m.group(0)
        p.wait_output("Please click to terminate Vantor")
        time.sleep(0.6)  # a second press at once would be a double click
        x.click(gx + 100, gy + 100)
        assert p.wait_exit(10) == 0


main_guard(test)
