"""A Window3DManual page hands its clicks and keys to the program with its
window and page, and follows SetCamera (zoom 2: a 15 degree view); a Window3D
page keeps its input and its camera to itself."""
import time

from vantor_e2e import XSession, main_guard
from probe3d import PAGE, Probe, is_red, span, steady_width, wait_events, wait_shot, width

MID = PAGE // 2
FRONT = "camera 0 0 10 0 0 -1"  # the eye on the z axis looking at the origin


def test():
    with XSession() as x:
        p = Probe(x)
        wid, ox, oy = p.open("Manual", "manual", 0, 0)
        p.do("cube c 255 0 0", "show c", FRONT + " 1")
        x.wait_pixel(ox + MID, oy + MID, (255, 0, 0))
        w1 = steady_width(x, ox, oy, is_red)
        p.do(FRONT + " 2")
        shot = wait_shot(x, lambda s: width(s, ox, oy, is_red) > w1 + 20, "zoom 2")
        w2 = steady_width(x, ox, oy, is_red)
        # tan(15 deg) / tan(7.5 deg) = 2.03
        assert 1.9 < w2 / w1 < 2.2, (w1, w2)
        # Moving the eye to the right moves the cube to the left.
        p.do("camera 1.5 0 10 0 0 -1 1")
        shot = wait_shot(x, lambda s: span(s, ox, oy, is_red) and sum(span(s, ox, oy, is_red)) / 2 < MID - 20,
                         "view moved")

        # Input goes to the program, with the window and page.
        p.events()
        x.click(ox + 50, oy + 60)
        evs = wait_events(p, lambda e: any(v["type"] == "4" for v in e), "click")
        down = [e for e in evs if e["type"] == "2"]
        assert down and down[0]["x"] == "50" and down[0]["y"] == "60" and down[0]["button"] == "1", evs
        assert down[0]["win"] == "Manual" and down[0]["sub"] == "0", evs
        x.click(ox + 70, oy + 80, button=3)
        evs = wait_events(p, lambda e: any(v["type"] == "4" for v in e), "right click")
        assert [e["button"] for e in evs if e["type"] in "24"] == ["3", "3"], evs
        # A letter gives its code then its character; an arrow gives one code.
        x.key("a", wid=wid)
        evs = wait_events(p, lambda e: any(v["type"] == "3" for v in e), "key a")
        assert [e["key"] for e in evs if e["type"] == "1"] == ["65", "97"], evs
        x.key("Left", wid=wid)
        evs = wait_events(p, lambda e: any(v["type"] == "3" for v in e), "key Left")
        assert [e["key"] for e in evs if e["type"] == "1"] == ["316"], evs

        # A Window3D page: SetCamera changes nothing, clicks and keys are not queued.
        wid2, ax, ay = p.open("Auto", "auto", 400, 0)
        p.do("show c")
        shot = x.wait_pixel(ax + MID, ay + MID, (255, 0, 0))
        before = width(shot, ax, ay, is_red)
        p.do("camera 0 0 10 0 0 -1 2")
        time.sleep(0.5)
        assert abs(width(x.screenshot(), ax, ay, is_red) - before) <= 1
        p.events()
        x.click(ax + 20, ay + 20)
        x.key("b", wid=wid2)
        time.sleep(0.5)
        assert not [e for e in p.events() if e["win"] == "Auto"]

        assert "Vantor" not in p.prog.stderr(), p.prog.stderr()
        p.do("terminate")
        assert p.prog.wait_exit(10) == 0


main_guard(test)
