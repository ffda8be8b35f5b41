"""tumblok5 played to its end three times at level 20, chosen with the arrows:
pieces pushed down where they enter pile up until a cell reaches row 2, the
window says "PERDU" and asks "rejouer O/N"; O brings the level menu back, N
blackens the well and the rocket rises through it; a click ends the program
with exit code 0. Then once more without the rocket's picture: no rocket, the
click, exit code 0."""
import os
import shutil
import tempfile
import time

from vantor_e2e import XSession, run_dir, main_guard
from tumblok5_screen import (BLACK, ROCKET_HULL, choose_level, shows_end_question, shows_level_menu, wait_for,
                             well_cells)


def play_one_game(x, wid, origin):
    """Level 20, then down presses until the end question shows."""
    choose_level(x, wid, 23)
    ox, oy = origin
    # The level shown beside the well, in blue at (351, 216), once the game runs.
    wait_for(x, lambda s: s.count(ox + 351, oy + 216, 30, 16, (0, 0, 255)) > 10, 5, "the game screen")
    deadline = time.time() + 40
    while time.time() < deadline:
        shot = x.screenshot()
        if shows_end_question(shot, origin):
            # Pieces piled up in the entry columns.
            settled = well_cells(shot, origin)
            assert any(r >= 23 for (_, r) in settled) and all(3 <= c <= 7 for (c, _) in settled), settled
            return
        x.key(*(["Down"] * 12), wid=wid, delay_ms=15)
    raise AssertionError("the game did not end")


def rocket_seen(shot, origin):
    ox, oy = origin
    return any(shot.pixel(ox + 168, oy + y) == ROCKET_HULL for y in range(0, 678, 4))


def play(x, cwd, games):
    prog = x.start(run_dir() + "/tumblok5", cwd=cwd)
    wid = x.wait_window("^Vantor$")
    origin = x.canvas_origin(wid)
    x.focus(wid)
    for game in range(games):
        if game > 0:
            x.key("o", wid=wid)
            # The menu comes back over the old well: its box holds only the blinking level.
            wait_for(x, lambda s: shows_level_menu(s, origin), 5, "the level menu")
        play_one_game(x, wid, origin)
    x.key("n", wid=wid)
    ox, oy = origin
    wait_for(x, lambda s: s.pixel(ox + 5, oy + 5) == BLACK and s.pixel(ox + 290, oy + 670) == BLACK, 5,
             "the well blackened")
    return prog, wid, origin


def test():
    with XSession() as x, tempfile.TemporaryDirectory() as cwd:
        shutil.copy(os.path.join(run_dir(), "fusee2.gif"), cwd)
        prog, wid, origin = play(x, cwd, 3)
        wait_for(x, lambda s: rocket_seen(s, origin), 5, "the rocket")
        prog.wait_output(r"Please click to terminate Vantor", timeout=15)
        ox, oy = origin
        shot = x.screenshot()
        assert not rocket_seen(shot, origin), "the rocket is still in the well"
        x.click(ox + 400, oy + 300)
        assert prog.wait_exit(timeout=10) == 0

    with XSession() as x, tempfile.TemporaryDirectory() as cwd:
        prog, wid, origin = play(x, cwd, 1)
        prog.wait_output(r"Please click to terminate Vantor", timeout=5)
        assert not rocket_seen(x.screenshot(), origin)
        ox, oy = origin
        x.click(ox + 400, oy + 300)
        assert prog.wait_exit(timeout=10) == 0


main_guard(test)
