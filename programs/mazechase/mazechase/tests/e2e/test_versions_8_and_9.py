"""Versions 8 and 9 of the maze game chosen from the menu under a real X server:
a displayed game between them moves on screen until Escape, and a statistics
series with the sides swapped plays to its averages."""

import os
import re
import time

from vantor_e2e import XSession, main_guard, run_dir
from mazechase_screen import Game, click, play_five_game_series, row_box, version_row, RED, BLACK, WALL, SHOTS


def test():
    with XSession() as x:
        game = Game(x)
        prog, field, menu = game.prog, game.field, game.menu
        fx, fy, mx, my = game.fx, game.fy, game.mx, game.my

        # Both versions are listed on both sides.
        shot = x.wait_until(lambda s: s.count(*row_box(mx, my, 1, version_row(9)), BLACK) > 20,
                            what="the version labels")
        for version in (8, 9):
            for half in (0, 1):
                assert shot.count(*row_box(mx, my, half, version_row(version)), BLACK) > 20, (version, half)

        # Player version 9, ghost version 8. (Version 8's ghosts may end up
        # guarding the last pellets for ever against this careful player, so
        # the game is watched for a while, then aborted.)
        click(x, mx + 50, my + version_row(9) * 24 + 12)
        click(x, mx + 250, my + version_row(8) * 24 + 12)
        x.wait_until(lambda s: s.count(*row_box(mx, my, 0, version_row(9)), RED) > 20
                     and s.count(*row_box(mx, my, 1, version_row(8)), RED) > 20, what="versions 9 and 8 chosen")

        # A slower game (delay 10 + 4 x 5 = 30 ms), so that even a short game
        # is still running when Escape comes.
        for _ in range(4):
            click(x, mx + 250, my + 15 * 24 + 12)

        # A displayed game: walls drawn, the agents move.
        click(x, mx + 50, my + 17 * 24 + 12)
        run_box = (mx + 10, my + 413, 180, 14)
        x.wait_until(lambda s: s.count(*run_box, RED) > 50, what="Running (ESC to abort)")
        shot = x.wait_pixel(fx + 12, fy + 12, WALL)
        first = shot.region(fx, fy, 504, 384)
        moved = x.wait_until(lambda s: s.region(fx, fy, 504, 384) != first, what="the agents moving")
        if SHOTS:
            moved.save_png(os.path.join(SHOTS, "game_v9_v8.png"))
        time.sleep(1.0)
        later = x.screenshot()
        assert later.region(fx, fy, 504, 384) != moved.region(fx, fy, 504, 384), "the game goes on"
        if SHOTS:
            later.save_png(os.path.join(SHOTS, "game_v9_v8_later.png"))

        x.focus(field)
        x.key("Escape")
        prog.wait_output(r"Aborting \.\.\.\.\.\. done\n", timeout=10)
        x.wait_until(lambda s: s.count(*run_box, RED) == 0, what="GO! back in the menu")
        # These versions greet nobody: the console holds only the abort.
        assert "Hello world" not in prog.stdout(), prog.stdout()[-300:]

        # Sides swapped, statistics mode, 5 games.
        click(x, mx + 50, my + version_row(8) * 24 + 12)
        click(x, mx + 250, my + version_row(9) * 24 + 12)
        x.wait_until(lambda s: s.count(*row_box(mx, my, 0, version_row(8)), RED) > 20
                     and s.count(*row_box(mx, my, 1, version_row(9)), RED) > 20, what="versions 8 and 9 chosen")
        series, results = play_five_game_series(x, prog, mx, my, timeout=120)
        assert series.count("GAME OVER !!!!!!!!!!!!!!!") == 5
        assert all(score > 0 for _, score in results), results
        m = re.search(r"Score moyen : ([0-9.e+]+)\n", series)
        assert m and abs(float(m.group(1)) - sum(s for _, s in results) / 5) < 0.01 * max(1, float(m.group(1)))

        x.wait_until(lambda s: s.count(*run_box, RED) == 0, what="the series over")
        click(x, mx + 250, my + 17 * 24 + 12)
        assert prog.wait_exit(timeout=15) == 0
        assert "Vantor Error" not in prog.stderr(), prog.stderr()


if __name__ == "__main__":
    main_guard(test)
