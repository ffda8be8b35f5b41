"""Taking 3D pages away under the meshes: ClearWindow, CloseWindow with meshes
shown and during a drag, and the close box during a drag."""
import time

from vantor_e2e import XSession, main_guard
from probe3d import PAGE, Probe, is_black, wait_shot

MID = PAGE // 2
RED = (255, 0, 0)


def test():
    with XSession() as x:
        p = Probe(x)
        wid, ox, oy = p.open("A", "auto", 0, 0)
        c = (ox + MID, oy + MID)
        p.do("cube m 255 0 0", "flat f", "show m", "show f")
        x.wait_pixel(*c, RED)
        # ClearWindow takes every mesh off; they can be shown again afterwards.
        p.do("clear")
        wait_shot(x, lambda s: is_black(s.pixel(*c)), "cleared page")
        p.do("show m")
        x.wait_pixel(*c, RED)

        # Closing a window with meshes shown, then dropping them and showing one elsewhere.
        p.do("close A")
        assert x.window_gone(wid)
        _, bx, by = p.open("B", "manual", 0, 0)
        p.do("show m", "camera 0 0 10 0 0 -1 1", "drop f")
        x.wait_pixel(bx + MID, by + MID, RED)

        # Closing a window while its page is being dragged.
        wid3, cx, cy = p.open("C", "auto", 400, 0)
        p.do("show m")
        x.wait_pixel(cx + MID, cy + MID, RED)
        x.xdotool("mousemove", "--sync", cx + 100, cy + MID)
        x.xdotool("mousedown", 1)
        for i in range(1, 6):
            x.xdotool("mousemove", "--sync", cx + 100 + 5 * i, cy + MID)
        p.do("close C")
        x.xdotool("mouseup", 1)
        assert x.window_gone(wid3)
        p.do("drop m")
        wait_shot(x, lambda s: is_black(s.pixel(bx + MID, by + MID)), "last mesh gone")
        assert "Vantor" not in p.prog.stderr(), p.prog.stderr()
        p.do("terminate")
        assert p.prog.wait_exit(10) == 0

    # The close box in the middle of a drag ends the program cleanly.
    with XSession() as x:
        p = Probe(x)
        wid, ox, oy = p.open("D", "auto", 0, 0)
        p.do("cube m 255 0 0", "show m")
        x.wait_pixel(ox + MID, oy + MID, RED)
        p.prog.send("anyclick\n")  # the program waits in the library, as programs do
        p.prog.wait_output("waiting")
        x.xdotool("mousemove", "--sync", ox + 100, oy + MID)
        x.xdotool("mousedown", 1)
        x.xdotool("mousemove", "--sync", ox + 130, oy + MID)
        x.close_box(wid)
        assert p.prog.wait_exit(10) == 0
        assert "Dying...." in p.prog.stderr(), p.prog.stderr()
        x.xdotool("mouseup", 1)


main_guard(test)
