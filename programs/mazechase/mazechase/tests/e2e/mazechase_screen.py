"""What the maze-chase end-to-end tests share: starting the game and finding
its two windows, clicking the menu, and where its rows are on the screen."""

import os
import re
import time

from vantor_e2e import run_dir

RED, BLACK, GREY = (255, 0, 0), (0, 0, 0), (128, 128, 128)
WALL = (33, 33, 222)
SHOTS = os.environ.get("MAZECHASE_SHOTS")   # a directory to keep the screenshots in, when set


class Game:
    """mazechase started from a folder, with the drawing origins of its field and menu windows."""

    def __init__(self, x, folder=None):
        folder = folder or run_dir()
        self.prog = x.start(os.path.join(folder, "mazechase"), cwd=folder)
        self.field = x.wait_window("^Gobbix Terrain$")
        self.menu = x.wait_window("^Gobbix Menu$")
        self.fx, self.fy = x.canvas_origin(self.field)
        self.mx, self.my = x.canvas_origin(self.menu)


def click(x, sx, sy, button=1):
    """A click the toolkit cannot merge with the previous one into a double click."""
    time.sleep(0.6)
    x.click(sx, sy, button)


def row_box(ox, oy, half, row):
    """Screen rectangle of a half row of the menu (half 0: player, 1: ghosts)."""
    return ox + 5 + 200 * half, oy + 24 * row + 1, 190, 22


def version_row(version):
    """The menu row of a version's label."""
    return version + 2


def play_five_game_series(x, prog, mx, my, timeout):
    """Sets STATS with 5 games (10, then a right click takes off 5), presses GO and
    waits for the averages. Returns the series' text and its (levels, score) lines."""
    click(x, mx + 30, my + 15 * 24 + 12)
    click(x, mx + 150, my + 15 * 24 + 12, button=3)
    click(x, mx + 50, my + 17 * 24 + 12)
    prog.wait_output(r"Nombre de tableaux moyen : [0-9.e+-]+\n", timeout=timeout)
    out = prog.stdout()
    series = out[out.index("==== SEQUENCE 0 ===="):]
    assert re.findall(r"==== SEQUENCE (\d+) ====", series) == ["0", "1", "2", "3", "4"], series[-500:]
    results = [tuple(map(int, m)) for m in re.findall(r"^(\d+) - (\d+)$", series, re.M)]
    assert len(results) == 5, results
    return series, results
