"""The maze game under a real X server: the menu chooses versions and settings,
GO plays a displayed game that Escape aborts, STATS runs a series, QUIT ends."""

import os
import re
import time

from vantor_e2e import XSession, main_guard, run_dir
from mazechase_screen import Game, click, play_five_game_series, row_box, RED, BLACK, GREY, WALL, SHOTS


def test():
    with XSession() as x:
        game = Game(x)
        prog, field, menu = game.prog, game.field, game.menu
        fx, fy, mx, my = game.fx, game.fy, game.mx, game.my

        # The menu is drawn: the chosen versions (1, or 0 while version 1 is not
        # built in) are red on both sides.
        start_row = None
        shot = x.wait_until(lambda s: s.count(*row_box(mx, my, 0, 2), RED) + s.count(*row_box(mx, my, 0, 3), RED) > 0,
                            what="the chosen player version in red")
        start_row = 3 if shot.count(*row_box(mx, my, 0, 3), RED) else 2
        assert shot.count(*row_box(mx, my, 1, start_row), RED) > 0
        if SHOTS:
            shot.save_png(os.path.join(SHOTS, "menu.png"))

        # Version 0 on both sides; x = 199 is still the player's half, 200 the ghosts'.
        click(x, mx + 199, my + 2 * 24 + 12)
        click(x, mx + 200, my + 2 * 24 + 12)
        shot = x.wait_until(lambda s: s.count(*row_box(mx, my, 0, 2), RED) > 0
                            and s.count(*row_box(mx, my, 1, 2), RED) > 0, what="version 0 chosen on both sides")
        if start_row != 2:
            assert shot.count(*row_box(mx, my, 0, start_row), RED) == 0

        # Statistics mode swaps which setting is grey, and toggling twice restores it.
        games_box = (mx + 80, my + 365, 115, 14)
        delay_box = (mx + 210, my + 365, 100, 14)
        assert shot.count(*games_box, GREY) > 0 and shot.count(*delay_box, BLACK) > 0
        click(x, mx + 30, my + 15 * 24 + 12)
        shot = x.wait_until(lambda s: s.count(*games_box, BLACK) > 0 and s.count(*delay_box, GREY) > 0,
                            what="statistics mode on")
        assert shot.count(mx + 10, my + 365, 50, 14, RED) > 0
        click(x, mx + 30, my + 15 * 24 + 12)
        x.wait_until(lambda s: s.count(*games_box, GREY) > 0 and s.count(*delay_box, BLACK) > 0
                     and s.count(mx + 10, my + 365, 50, 14, RED) == 0, what="statistics mode off again")

        # A slower game (delay 10 + 4 x 5 = 30 ms), so that even a short random
        # game is still running when Escape comes.
        for _ in range(4):
            click(x, mx + 250, my + 15 * 24 + 12)

        # GO: a displayed game; the field shows walls, the status line and moves.
        click(x, mx + 50, my + 17 * 24 + 12)
        run_box = (mx + 10, my + 413, 180, 14)
        x.wait_until(lambda s: s.count(*run_box, RED) > 50, what="Running (ESC to abort)")
        shot = x.wait_pixel(fx + 12, fy + 12, WALL)
        assert shot.count(fx, fy + 387, 504, 16, BLACK) > 100, "status line"
        first = shot.region(fx, fy, 504, 384)
        moved = x.wait_until(lambda s: s.region(fx, fy, 504, 384) != first, what="the agents moving")
        if SHOTS:
            moved.save_png(os.path.join(SHOTS, "game.png"))
        prog.wait_output(r"Gobbix: Hello world!\n")
        assert prog.wait_count("Fantome: Hello world!", 4) >= 4, prog.stdout()[-500:]

        # Escape aborts the game; the menu offers GO again.
        x.focus(field)
        x.key("Escape")
        prog.wait_output(r"Aborting \.\.\.\.\.\. done\n", timeout=10)
        x.wait_until(lambda s: s.count(*run_box, RED) == 0 and s.count(mx + 10, my + 413, 30, 14, BLACK) > 0,
                     what="GO! back in the menu")
        assert "GAME OVER" not in prog.stdout()

        # STATS with 5 games (10, right click: 5).
        series, results = play_five_game_series(x, prog, mx, my, timeout=60)
        m = re.search(r"\*\*\*\* FIN \*\*\*\*\n\n\*\*\*\* STATS \*\*\*\*\nNombre de parties : 5\n"
                      r"Score moyen : ([0-9.e+]+)\nNombre de tableaux moyen : ([0-9.e+]+)\n", series)
        assert m, series[-400:]
        assert abs(float(m.group(1)) - sum(s for _, s in results) / 5) < 0.01 * max(1, float(m.group(1)))
        assert abs(float(m.group(2)) - sum(l for l, _ in results) / 5) < 0.01

        # QUIT ends the program.
        x.wait_until(lambda s: s.count(*run_box, RED) == 0, what="the series over")
        click(x, mx + 250, my + 17 * 24 + 12)
        assert prog.wait_exit(timeout=15) == 0
        assert "Vantor Error" not in prog.stderr(), prog.stderr()


if __name__ == "__main__":
    main_guard(test)
