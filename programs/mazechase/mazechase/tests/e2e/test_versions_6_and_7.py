"""Versions 6 and 7 in the program: chosen in the menu by real clicks, a
displayed game with the version 7 player against version 6 ghosts, whose
ghosts leave the house by the door; the ghosts' map dump appears in the
working directory; Escape aborts the game."""

import os
import time

from vantor_e2e import XSession, main_guard, run_dir
from mazechase_screen import Game, click, RED, SHOTS

GHOST = (255, 0, 0)
GHOST_VITAMIN = (100, 160, 255)
CELL = 24


def ghost_cells(shot, fx, fy):
    """Cells of the field whose picture shows a ghost's body."""
    cells = set()
    for cx in range(21):
        for cy in range(16):
            box = (fx + cx * CELL + 4, fy + cy * CELL + 4, 16, 16)
            if shot.count(*box, GHOST) > 20 or shot.count(*box, GHOST_VITAMIN) > 20:
                cells.add((cx, cy))
    return cells


def in_house(cell):
    return 8 <= cell[0] <= 12 and 7 <= cell[1] <= 8


def test():
    dump = os.path.join(run_dir(), "plan.txt")
    if os.path.exists(dump):
        os.remove(dump)
    with XSession() as x:
        game = Game(x)
        prog, field, menu = game.prog, game.field, game.menu
        fx, fy, mx, my = game.fx, game.fy, game.mx, game.my
        time.sleep(0.5)

        # Version v is listed in row v + 2: player 7 on the left, ghosts 6 on the right.
        click(x, mx + 50, my + 9 * 24 + 12)
        click(x, mx + 250, my + 8 * 24 + 12)
        shot = x.wait_until(lambda s: s.count(mx + 5, my + 9 * 24 + 1, 190, 22, RED) > 0
                            and s.count(mx + 205, my + 8 * 24 + 1, 190, 22, RED) > 0,
                            what="versions 7 and 6 chosen")
        if SHOTS:
            shot.save_png(os.path.join(SHOTS, "menu_6_7.png"))

        click(x, mx + 30, my + 17 * 24 + 12)   # GO!
        x.wait_until(lambda s: s.count(mx + 10, my + 413, 150, 14, RED) > 0, what="the game running")
        # The version 6 ghosts find the door and leave the house.
        shot = x.wait_until(lambda s: any(not in_house(c) for c in ghost_cells(s, fx, fy)), timeout=20,
                            what="a ghost out of the house")
        if SHOTS:
            shot.save_png(os.path.join(SHOTS, "game_6_7.png"))

        x.focus(field)
        x.key("Escape", wid=field)
        prog.wait_output(r"Aborting \.\.\.\.\.\. done", timeout=15)
        x.wait_until(lambda s: s.count(mx + 10, my + 413, 150, 14, RED) == 0, what="the menu back")

        # Every ghost decision rewrote its map (complete now that the game is
        # over): 16 lines of 21 numbers, each followed by five spaces.
        with open(dump) as f:
            lines = f.read().split("\n")
        assert lines[-1] == "" and len(lines) == 17, len(lines)
        for line in lines[:-1]:
            assert len(line.split()) == 21 and line.endswith("     "), line
        click(x, mx + 250, my + 17 * 24 + 12)   # QUIT!
        assert prog.wait_exit(timeout=15) == 0
    if os.path.exists(dump):
        os.remove(dump)


if __name__ == "__main__":
    main_guard(test)
