"""Copies of a mesh share it across pages: what each copy keeps for itself,
the messages of showing twice and hiding what is not shown, and the last copy
taking the mesh off every page."""
import time

from vantor_e2e import XSession, main_guard
from probe3d import PAGE, Probe, is_black, wait_shot, wait_stderr_count, width

MID = PAGE // 2
RED, BLUE = (255, 0, 0), (0, 0, 255)


def test():
    with XSession() as x:
        p = Probe(x)
        _, ax, ay = p.open("A", "auto", 0, 0)
        _, bx, by = p.open("B", "auto", 400, 0)
        a, b = (ax + MID, ay + MID), (bx + MID, by + MID)
        p.do("use A", "cube m 255 0 0", "show m", "copy m n", "use B", "show n")
        x.wait_pixel(*a, RED)
        x.wait_pixel(*b, RED)

        p.do("show n", "show m")  # both copies name the same mesh, already here
        assert wait_stderr_count(p.prog, "Vantor Error: Mesh already in window", 2) == 2, p.prog.stderr()

        # Hiding through the other copy takes the shared mesh off that page only.
        p.do("use A", "hide n")
        wait_shot(x, lambda s: is_black(s.pixel(*a)) and s.pixel(*b) == RED, "hidden in A only")
        p.do("hide m")
        assert wait_stderr_count(p.prog, "Vantor Error: Mesh not in window", 1) == 1, p.prog.stderr()
        p.do("show m")
        x.wait_pixel(*a, RED)

        # SetColor through m recolours every page; a page shown later through n
        # takes n's own colour.
        p.do("color m 0 0 255")
        wait_shot(x, lambda s: s.pixel(*a) == BLUE and s.pixel(*b) == BLUE, "blue on both pages")
        p.do("use B", "hide n", "show n")
        wait_shot(x, lambda s: s.pixel(*a) == BLUE and s.pixel(*b) == RED, "n keeps its own colour")

        # The first handle going away leaves the mesh; the last takes it off everywhere.
        p.do("drop m")
        time.sleep(0.4)
        shot = x.screenshot()
        assert shot.pixel(*a) == BLUE and shot.pixel(*b) == RED
        p.do("drop n")
        wait_shot(x, lambda s: is_black(s.pixel(*a)) and is_black(s.pixel(*b)), "last copy gone")

        # One mesh, two pages, two clippings: cut on one page, whole on the other.
        p.do("use A", "cube k 255 0 0", "clip k", "use B", "show k")
        x.wait_pixel(*b, RED)
        is_red = lambda q: q == RED
        shot = wait_shot(x, lambda s: width(s, ax, ay, is_red) < 0.8 * width(s, ax, ay, is_red, column=MID),
                         "cut in A")
        assert abs(width(shot, bx, by, is_red) - width(shot, bx, by, is_red, column=MID)) <= 3, "whole in B"

        assert p.prog.stderr().count("Vantor Error") == 3, p.prog.stderr()
        p.do("terminate")
        assert p.prog.wait_exit(10) == 0


main_guard(test)
