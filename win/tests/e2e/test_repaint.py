"""What is on screen equals a full repaint after any mix of partial repaints."""
from vantor_e2e import XSession, build_dir, main_guard

PROBE = build_dir() + "/win/probes/probe_repaint"


def test():
    with XSession() as x:
        p = x.start(PROBE)
        p.wait_output("drawn")
        wid = x.wait_window("^repaint$")
        ox, oy = x.canvas_origin(wid)
        import time
        time.sleep(0.5)
        partial = x.screenshot().region(ox, oy, 320, 240)
        x.cover_and_uncover(wid)
        time.sleep(0.5)
        full = x.screenshot().region(ox, oy, 320, 240)
        diff = sum(1 for r in range(240) for c in range(320) if partial[r][c] != full[r][c])
        assert diff == 0, diff
        # The sprite's diagonal: plain copy at (100, 50), xor copy at (140, 50).
        assert full[50][100] == (255, 0, 0) and full[81][131] == (255, 0, 0)
        x.click(ox + 5, oy + 5)
        assert p.wait_exit(10) == 0


main_guard(test)
