"""Strategy versions 1 to 4 from the menu under a real X server: each is chosen
by a click on its label, plays a displayed game on both sides, and Escape
stops it."""

import os
import time

from vantor_e2e import XSession, main_guard, run_dir
from mazechase_screen import Game, click, row_box, RED, BLACK, WALL, SHOTS


def test():
    with XSession() as x:
        game = Game(x)
        prog, field, menu = game.prog, game.field, game.menu
        fx, fy, mx, my = game.fx, game.fy, game.mx, game.my
        run_box = (mx + 10, my + 413, 180, 14)

        # Every version's label is written on both sides (rows 3 to 6).
        shot = x.wait_until(lambda s: all(s.count(*row_box(mx, my, half, v + 2), BLACK)
                                          + s.count(*row_box(mx, my, half, v + 2), RED) > 20
                                          for v in (1, 2, 3, 4) for half in (0, 1)),
                            what="the labels of versions 1 to 4")

        games = [(1, 4), (4, 1), (2, 3), (3, 2)]
        for player, ghosts in games:
            click(x, mx + 100, my + (player + 2) * 24 + 12)
            click(x, mx + 300, my + (ghosts + 2) * 24 + 12)
            shot = x.wait_until(lambda s: s.count(*row_box(mx, my, 0, player + 2), RED) > 20
                                and s.count(*row_box(mx, my, 1, ghosts + 2), RED) > 20,
                                what="player %d and ghosts %d chosen" % (player, ghosts))
            if SHOTS:
                shot.save_png(os.path.join(SHOTS, "menu_p%d_g%d.png" % (player, ghosts)))
            for v in (1, 2, 3, 4):   # only the chosen ones are red
                if v != player:
                    assert shot.count(*row_box(mx, my, 0, v + 2), RED) == 0, (v, player)
                if v != ghosts:
                    assert shot.count(*row_box(mx, my, 1, v + 2), RED) == 0, (v, ghosts)

            click(x, mx + 50, my + 17 * 24 + 12)
            x.wait_until(lambda s: s.count(*run_box, RED) > 50, what="Running (ESC to abort)")
            shot = x.wait_pixel(fx + 12, fy + 12, WALL)
            first = shot.region(fx, fy, 504, 384)
            moved = x.wait_until(lambda s: s.region(fx, fy, 504, 384) != first, what="the agents moving")
            assert moved.count(fx, fy + 387, 504, 16, BLACK) > 100, "status line"
            if SHOTS:
                moved.save_png(os.path.join(SHOTS, "game_p%d_g%d.png" % (player, ghosts)))

            # A game may end on its own before Escape arrives; either way the
            # menu comes back and nothing went wrong.
            x.focus(field)
            x.key("Escape")
            x.wait_until(lambda s: s.count(*run_box, RED) == 0 and s.count(mx + 10, my + 413, 30, 14, BLACK) > 0,
                         timeout=120, what="GO! back in the menu")
            ended = lambda out: "Aborting ...... done\n" in out or out.count("GAME OVER") > 0
            out = prog.wait_text(ended)
            assert ended(out), out[-300:]
            assert prog.running()

        click(x, mx + 250, my + 17 * 24 + 12)
        assert prog.wait_exit(timeout=15) == 0
        assert "Vantor Error" not in prog.stderr(), prog.stderr()


if __name__ == "__main__":
    main_guard(test)
