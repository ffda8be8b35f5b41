"""A Window3D page: a cube appears in its colour in the middle of the page, and
colour, opacity, rainbow range, clipping, wireframe and surface keys, the
right-button zoom, rotation and the R key change what is shown."""
import time

from vantor_e2e import XSession, main_guard
from probe3d import PAGE, Probe, is_black, near, span, wait_shot, width

MID = PAGE // 2


def is_green(p):
    return p[1] > 150 and p[0] < 60 and p[2] < 60


def is_greenish(p):  # green faces, lit or in shade
    return p[1] > 40 and p[0] < 40 and p[2] < 40


def is_yellow(p):
    return p[0] > 150 and p[1] > 150 and p[2] < 60


def drag(x, button, start, moves):
    x.xdotool("mousemove", "--sync", *start)
    x.xdotool("mousedown", button)
    for dx, dy in moves:
        x.xdotool("mousemove", "--sync", start[0] + dx, start[1] + dy)
    x.xdotool("mouseup", button)


def test():
    with XSession() as x:
        p = Probe(x)
        wid, ox, oy = p.open("Cube", "auto", 0, 0)
        p.do("cube c 255 0 0", "show c")
        shot = x.wait_pixel(ox + MID, oy + MID, (255, 0, 0))
        # The cube faces the eye, centred: as much margin on each side.
        row = span(shot, ox, oy, lambda q: q == (255, 0, 0))
        column = span(shot, ox, oy, lambda q: q == (255, 0, 0), column=MID)
        for first, last in (row, column):
            assert abs(first - (PAGE - 1 - last)) <= 3, (row, column)
            assert 120 < last - first < 300, (row, column)

        p.do("opacity c 0.5")
        shot = wait_shot(x, lambda s: s.pixel(ox + MID, oy + MID) != (255, 0, 0), "see-through cube")
        r, g, b = shot.pixel(ox + MID, oy + MID)
        assert 100 < r < 240 and g < 20 and b < 20, (r, g, b)

        p.do("opacity c 1", "color c 0 255 0")
        shot = x.wait_pixel(ox + MID, oy + MID, (0, 255, 0))
        full = width(shot, ox, oy, is_green)

        # W shows the wires only: the middle of the face goes black, its edges stay.
        x.key("w", wid=wid)
        shot = wait_shot(x, lambda s: is_black(s.pixel(ox + MID, oy + MID)), "wireframe")
        assert width(shot, ox, oy, is_greenish) >= full - 4, "the edges are still drawn"
        x.key("s", wid=wid)
        x.wait_pixel(ox + MID, oy + MID, (0, 255, 0))

        # A right drag down by 10 pixels comes closer by 1.02^10.
        drag(x, 3, (ox + MID, oy + 100), [(0, 2 * i) for i in range(1, 6)])
        shot = wait_shot(x, lambda s: width(s, ox, oy, is_green) > full + 10, "zoom in")
        time.sleep(0.3)
        zoomed = width(x.screenshot(), ox, oy, is_green)
        assert abs(zoomed / full - 1.02 ** 10) < 0.06, (full, zoomed)
        # R shows everything again.
        x.key("r", wid=wid)
        wait_shot(x, lambda s: abs(width(s, ox, oy, is_green) - full) <= 2, "reset view")

        # A left drag turns the cube: a side in shade comes into view.
        drag(x, 1, (ox + 100, oy + MID), [(6 * i, 0) for i in range(1, 6)])
        wait_shot(x, lambda s: any(is_greenish(s.pixel(ox + c, oy + MID)) and not is_green(s.pixel(ox + c, oy + MID))
                                   for c in range(PAGE)), "turned cube")

        # Clipping by the plane x = 0 keeps the right half; the cut part can be shown too.
        _, ox, oy = p.open("Cut", "auto", 400, 0)
        p.do("clip c")
        shot = wait_shot(x, lambda s: width(s, ox, oy, is_greenish) < 0.8 * width(s, ox, oy, is_greenish, column=MID),
                         "half cube")
        assert not any(is_yellow(shot.pixel(ox + c, oy + MID)) for c in range(PAGE))
        p.do("hide c", "clipshow c")
        shot = wait_shot(x, lambda s: span(s, ox, oy, is_yellow) is not None, "cut part shown")
        yellow, green = span(shot, ox, oy, is_yellow), span(shot, ox, oy, is_green)
        assert green is not None and yellow[1] < green[0] + 3, (yellow, green)

        # A rainbow over [0, 1]: value 0 red, value 1 blue; over [0, 2] value 1 is green.
        p.do("hide c", "flat f", "show f")
        left, right = (ox + MID - 60, oy + MID), (ox + MID + 60, oy + MID)
        shot = wait_shot(x, lambda s: s.pixel(*left)[0] > 150 and s.pixel(*right)[2] > 150, "rainbow ends")
        assert max(shot.pixel(*left)[1:]) < 40 and max(shot.pixel(*right)[:2]) < 40
        p.do("range f 0 2")
        shot = wait_shot(x, lambda s: s.pixel(*right)[1] > 150, "mid-range value")
        assert shot.pixel(*right)[0] < 60 and shot.pixel(*right)[2] < 60
        assert shot.pixel(*left)[0] > 150

        assert "Vantor" not in p.prog.stderr(), p.prog.stderr()
        p.do("terminate")
        assert p.prog.wait_exit(10) == 0


main_guard(test)
