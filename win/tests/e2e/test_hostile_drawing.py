"""Drawing calls with huge or absurd arguments return, and show the visible part of what they draw."""
from vantor_e2e import XSession, build_dir, main_guard

PROBE = build_dir() + "/win/probes/probe_hostile"
BLACK, BLUE, RED, GREEN = (0, 0, 0), (0, 0, 255), (255, 0, 0), (0, 255, 0)
MAGENTA, YELLOW, CYAN, WHITE = (255, 0, 255), (255, 255, 0), (0, 255, 255), (255, 255, 255)
PURPLE = (128, 0, 128)


def ink_in_every_band(rows, x0, x1, colour, band=40):
    """Columns x0..x1 cut into bands: every band holds a pixel of the colour somewhere in the rows."""
    for bx in range(x0, x1 - band + 1, band):
        if not any(colour in row[bx:bx + band] for row in rows):
            return bx
    return None


def test():
    with XSession() as x:
        p = x.start(PROBE)
        p.wait_output("ready", timeout=60)
        wid = x.wait_window("^hostile$")
        ox, oy = x.canvas_origin(wid)
        # The gathered square is painted last: once it shows, everything does.
        x.wait_pixel(ox + 310, oy + 210, CYAN, timeout=20)
        shot = x.screenshot()
        px = lambda cx, cy: shot.pixel(ox + cx, oy + cy)
        rows = lambda y0, y1: [[px(cx, cy) for cx in range(400)] for cy in range(y0, y1)]

        # The 3000-letter text: ink across the whole width right of x 5, none left of it.
        text = rows(8, 30)
        assert ink_in_every_band(text, 5, 400, BLACK) is None, ink_in_every_band(text, 5, 400, BLACK)
        assert all(row[c] == WHITE for row in text for c in range(5))
        # The 20000-letter text started far left: its middle shows across the width.
        far = rows(38, 60)
        assert ink_in_every_band(far, 0, 400, BLUE) is None, ink_in_every_band(far, 0, 400, BLUE)

        for cx in range(0, 400, 7):
            assert [px(cx, cy) for cy in (69, 70, 79, 80)] == [WHITE, RED, RED, WHITE], cx
            assert [px(cx, cy) for cy in (88, 89, 90, 91, 92)] == [WHITE, GREEN, GREEN, GREEN, WHITE], cx
            assert px(cx, 280) == YELLOW and px(cx, 262) == YELLOW, cx
            assert [px(cx, cy) for cy in (239, 240, 250, 259)] == [WHITE, PURPLE, PURPLE, PURPLE], cx
        # The far line keeps its slope: y = 100 + x / 2 within a pixel.
        for cx in range(0, 200, 10):
            assert MAGENTA in [px(cx, 100 + cx // 2 + d) for d in (-1, 0, 1)], cx
        assert px(300, 200) == CYAN and px(319, 219) == CYAN and px(320, 220) == WHITE
        # Nothing else: the absurd calls left the rest white.
        assert px(399, 0) == WHITE and px(399, 235) == WHITE and px(380, 150) == WHITE and px(0, 0) == WHITE

        x.click(ox + 350, oy + 150)
        assert p.wait_exit(30) == 0
        assert "offscreen 8192x8192 0x0" in p.stdout(), p.stdout()
        err = p.stderr()
        assert "runtime error" not in err and "Sanitizer" not in err, err


main_guard(test)
