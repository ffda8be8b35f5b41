"""What the maze-chase end-to-end tests share: starting the game and finding
its two windows, clicking the menu, and where its rows are on the screen."""

import os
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
