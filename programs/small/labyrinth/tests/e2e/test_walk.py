"""A whole game under a real X server, played as a person would: Shift shows
the plan, the maze is read off it, the arrows walk the shortest way to the exit
(picking up the objects on that way), and the program says it was won, waits
for a click and ends with code 0."""
import collections
import re
import time

from vantor_e2e import XSession, main_guard, run_dir

BLACK, WHITE, RED, BLUE, GREEN = (0, 0, 0), (255, 255, 255), (255, 0, 0), (0, 0, 255), (0, 255, 0)
WIDTH, HEIGHT, CELL = 20, 30, 10
HEADINGS = [(1, 0), (0, 1), (-1, 0), (0, -1)]  # heading + 1: a quarter turn left


def read_plan(shot, px, py):
    """The maze as the plan shows it: walls, objects, exit, walker and heading."""
    walls, objects = set(), set()
    exit_cell = walker = None
    for j in range(HEIGHT):
        for x in range(WIDTH):
            y = HEIGHT - 1 - j  # row 0 of the maze at the bottom
            corner = shot.pixel(px + CELL * x + 1, py + CELL * j + 1)
            middle = shot.pixel(px + CELL * x + 5, py + CELL * j + 5)
            if corner == BLACK:
                walls.add((x, y))
            elif corner == BLUE:
                walker = (x, y)
            elif corner == RED:
                exit_cell = (x, y)
            elif middle == GREEN:
                objects.add((x, y))
    assert walker and exit_cell, (walker, exit_cell)
    # The heading line runs from the middle of the walker's square to the next one's.
    wx, wj = walker[0], HEIGHT - 1 - walker[1]
    heading = None
    for h, (dx, dy) in enumerate(HEADINGS):
        if shot.pixel(px + CELL * (wx + dx) + 4 - 3 * dx, py + CELL * (wj - dy) + 4 + 3 * dy) == RED:
            heading = h
    assert heading is not None
    return walls, objects, exit_cell, walker, heading


def shortest_way(walls, start, goal):
    came = {start: None}
    todo = collections.deque([start])
    while todo:
        c = todo.popleft()
        for dx, dy in HEADINGS:
            n = (c[0] + dx, c[1] + dy)
            if n not in walls and n not in came:
                came[n] = c
                todo.append(n)
    assert goal in came, "the exit cannot be reached"
    way = [goal]
    while came[way[-1]] is not None:
        way.append(came[way[-1]])
    return way[::-1]


def keys_for(way, heading):
    """Arrow presses that walk the way: turn to face each step, then step."""
    keys = []
    for a, b in zip(way, way[1:]):
        want = HEADINGS.index((b[0] - a[0], b[1] - a[1]))
        turn = (want - heading) % 4
        keys += {0: [], 1: ["Left"], 2: ["Left", "Left"], 3: ["Right"]}[turn]
        heading = want
        keys.append("Up")
    return keys


def test():
    with XSession() as x:
        p = x.start(run_dir() + "/labyrinth", cwd=run_dir())
        wid = x.wait_window("^Laby$")
        ox, oy, w, h = x.geometry(wid)
        x.wait_until(lambda s: s.pixel(ox + w // 2, oy + h - 5) != BLACK, what="3D view painted")

        x.focus(wid)
        x.key("shift")
        plan = x.wait_window("^Plan du laby$")
        px, py = x.canvas_origin(plan)
        shot = x.wait_until(lambda s: s.pixel(px + 1, py + 1) == BLACK, what="plan drawn")
        walls, objects, exit_cell, walker, heading = read_plan(shot, px, py)
        assert walker == (1, 1) and exit_cell[0] == WIDTH - 2, (walker, exit_cell)
        # The border is wall all round.
        for x_ in range(WIDTH):
            assert (x_, 0) in walls and (x_, HEIGHT - 1) in walls
        x.click(px + 100, py + 150)
        assert x.window_gone(plan)

        way = shortest_way(walls, walker, exit_cell)
        # The game ends on the exit, or earlier when the last object is picked up.
        picked = 0
        for n, cell in enumerate(way):
            if cell in objects:
                picked += 1
            if picked == len(objects):
                way = way[:n + 1]
                break
        keys = keys_for(way, heading)
        # Nothing else owns the keyboard once the plan is gone: give it back to the maze.
        x.focus(wid)
        for i in range(0, len(keys), 20):
            x.key(*keys[i:i + 20])
        p.wait_output(r"Please click to terminate Vantor", timeout=30)

        out = p.stdout()
        expected = ["Objets: %d/%d" % (k, len(objects)) for k in range(1, picked + 1)]
        assert re.findall(r"Objets: \d+/\d+", out) == expected, (out, expected)
        assert "BRAVO!\nVous avez gagne!\nPlease click to terminate Vantor\n" in out, out
        assert "PERDU" not in out
        x.click(ox + w // 2, oy + h // 2)
        assert p.wait_exit(10) == 0
        assert "Vantor" not in p.stderr(), p.stderr()


main_guard(test)
