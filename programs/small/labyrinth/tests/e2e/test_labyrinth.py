"""The labyrinth under a real X server: walls and floor in the 3D view, the
arrows moving the view, Shift opening the plan with the maze drawn, a click
closing it."""
import time

from vantor_e2e import XSession, main_guard, run_dir

BLACK, BLUE, RED = (0, 0, 0), (0, 0, 255), (255, 0, 0)


def counts(shot, ox, oy, w, h):
    wall = floor = 0
    for y in range(oy, oy + h, 4):
        for x in range(ox, ox + w, 4):
            r, g, b = shot.pixel(x, y)
            if b > 60 and r < 40 and g < 40:
                wall += 1
            elif r > 40 and abs(r - g) < 10 and abs(g - b) < 10:
                floor += 1
    return wall, floor


def view(shot, ox, oy):
    return [shot.pixel(ox + x, oy + y) for y in range(0, 542, 6) for x in range(0, 542, 6)]


def test():
    with XSession() as x:
        p = x.start(run_dir() + "/labyrinth", cwd=run_dir())
        wid = x.wait_window("^Laby$")
        ox, oy, w, h = x.geometry(wid)
        shot = x.wait_until(lambda s: all(n > 50 for n in counts(s, ox, oy, w, h)), what="walls and floor")
        before = view(shot, ox, oy)
        # Turning shows another view (maybe a wall seen from up close).
        x.key("Left", wid=wid)
        x.wait_until(lambda s: view(s, ox, oy) != before and counts(s, ox, oy, w, h)[0] > 50, what="view turned")
        # Shift opens the plan: black walls, the red exit, the blue walker.
        x.key("shift", wid=wid)
        pid = x.wait_window("^Plan du laby$")
        px, py = x.canvas_origin(pid)
        shot = x.wait_until(lambda s: s.pixel(px + 1, py + 1) == BLACK, what="plan drawn")
        plan = [shot.pixel(px + c, py + r) for r in range(300) for c in range(200)]
        assert plan.count(BLACK) > 5000, plan.count(BLACK)
        assert plan.count(RED) >= 81 and plan.count(BLUE) >= 70  # less the heading line
        # The walker's square: (1, 1) is drawn in the second column from the left, second row from the bottom.
        assert shot.pixel(px + 11, py + 281) == BLUE  # a corner, off the heading line
        x.click(px + 100, py + 150)
        assert x.window_gone(pid)
        assert p.running()
        x.key("Up", wid=wid)
        time.sleep(0.3)
        assert p.running()
        p.kill()


main_guard(test)
