"""A cell picture that cannot be read, or is smaller than a cell, is drawn as a
plain square of a stand-in colour; the game still plays."""

import os
import shutil
import struct
import tempfile
import time

from vantor_e2e import XSession, main_guard, run_dir
from mazechase_screen import Game

WALL_STAND_IN = (33, 33, 222)
DOOR_STAND_IN = (255, 184, 222)


def tiny_bmp(path, size=10):
    row = bytes((0, 255, 0) * size) + bytes((4 - 3 * size % 4) % 4)
    data = row * size
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def test():
    with tempfile.TemporaryDirectory() as work, XSession() as x:
        shutil.copy(os.path.join(run_dir(), "mazechase"), work)
        shutil.copytree(os.path.join(run_dir(), "data"), os.path.join(work, "data"))
        with open(os.path.join(work, "data", "mur.bmp"), "wb") as f:
            f.write(b"not a picture at all")
        tiny_bmp(os.path.join(work, "data", "porte.bmp"))

        game = Game(x, work)
        prog, field = game.prog, game.field
        fx, fy, mx, my = game.fx, game.fy, game.mx, game.my
        # GO; on a loaded machine the first click can come before the menu takes
        # input, so press again (not so soon that it counts as a double click).
        for attempt in range(4):
            time.sleep(0.7)
            x.click(mx + 50, my + 17 * 24 + 12)
            try:
                prog.wait_output(r"Nouveau tableau", timeout=4)
                break
            except AssertionError:
                if attempt == 3:
                    raise

        # The generated wall has a lighter rim; the stand-in is plain to the corner.
        shot = x.wait_pixel(fx + 0, fy + 0, WALL_STAND_IN)
        assert shot.count(fx, fy, 24, 24, WALL_STAND_IN) == 24 * 24
        # Ghosts of the smarter versions leave the house through the door at once:
        # wait for a frame in which none stands on it.
        door_x, door_y = fx + 24 * 10, fy + 24 * 6
        x.wait_until(lambda s: s.count(door_x, door_y, 24, 24, DOOR_STAND_IN) == 24 * 24, timeout=10,
                     what="door drawn as its plain stand-in")
        # The other pictures are the real ones: a corridor cell's corner is black.
        assert shot.pixel(fx + 24 + 1, fy + 24 + 1) == (0, 0, 0)
        assert prog.wait_count("mur.bmp", 1, stream="stderr"), prog.stderr()

        x.focus(field)
        x.key("Escape")
        # A short random game may already be over; either way the menu is back.
        prog.wait_output(r"(Aborting \.\.\.\.\.\. done|SCORE FINAL : \d+)\n", timeout=10)
        time.sleep(0.6)
        x.click(mx + 250, my + 17 * 24 + 12)
        assert prog.wait_exit(timeout=15) == 0


if __name__ == "__main__":
    main_guard(test)
