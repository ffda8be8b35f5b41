"""duel under a real X server with real clicks: the clock seed is found from
the discs drawn, a known miss shows "PERDU!" only after its 12.5 seconds, then
the right player and, in the nine games after it, the left player win with
clicks found by the duel's own rules; each game shows the discs those rules
give, and the closing click ends the program with code 0."""
import threading
import time

from vantor_e2e import XSession, main_guard, run_dir
from duel_screen import (BLACK, YELLOW, board_shown, discs_shown, hitting_click, layouts, middle_disc_origin,
                         result_text, sure_miss)


class Clicker:
    """Clicks in the window; a click close to the last one waits, so as not to make a double click."""

    def __init__(self, x, origin):
        self.x, self.origin, self.last = x, origin, (None, 0)

    def __call__(self, cx, cy):
        (lx, ly), when = self.last if self.last[0] else ((-99, -99), 0)
        if abs(cx - lx) < 12 and abs(cy - ly) < 12 and time.time() - when < 0.6:
            time.sleep(0.6)
        self.x.click(self.origin[0] + cx, self.origin[1] + cy)
        self.last = ((cx, cy), time.time())
        return self.last[1]


def find_seed(x, origin, started, shown):
    shot_ = x.screenshot()
    found = [s for s in range(int(started) - 1, int(shown) + 2) if discs_shown(shot_, origin, layouts(s)[0])]
    assert len(found) == 1, found
    return found[0]


def wait_result(x, origin, timeout):
    return x.wait_until(lambda s: result_text(s, origin), timeout=timeout, what="the result")


def test():
    with XSession() as x:
        started = time.time()
        p = x.start(run_dir() + "/duel", cwd=run_dir())
        wid = x.wait_window("^Vantor$")
        origin = x.canvas_origin(wid)
        shot_ = x.wait_until(lambda s: board_shown(s, origin, 0) and s.pixel(origin[0] + 256, origin[1] + 256) == YELLOW,
                             what="the first board")
        assert middle_disc_origin(shot_, origin) == origin, (middle_disc_origin(shot_, origin), origin)
        seed = find_seed(x, origin, started, time.time())
        games = layouts(seed)
        click = Clicker(x, origin)

        # Game 0, the left player: a click that misses, whatever a pixel or two.
        miss = sure_miss(seed, [(20, 20), (20, 490), (40, 60), (40, 450), (100, 20), (100, 490), (20, 256)])
        clicked = click(*miss)
        # The hitting clicks are looked for while the miss flies.
        turns = [(0, 1)] + [(g, 0) for g in range(1, 10)]
        aims = {}
        search = threading.Thread(target=lambda: aims.update({t: hitting_click(seed, *t) for t in turns}))
        search.start()
        time.sleep(max(0.0, clicked + 11.5 - time.time()))
        # Nothing shows before the flight's 250 frames of 50 ms; a screenshot
        # begun later than that (on a very busy machine) proves nothing.
        looked = time.time()
        early = x.screenshot()
        if looked - clicked < 12.3:
            assert not result_text(early, origin), "a result before the flight's end"
        search.join(timeout=60)
        assert len(aims) == len(turns)
        shot_ = wait_result(x, origin, timeout=8)
        assert time.time() - clicked >= 12.5
        perdu = result_text(shot_, origin)
        assert discs_shown(shot_, origin, games[0])

        # The right player's turn, then every game's first turn: a hit.
        for game, shooter in turns:
            click(5, 505 if game % 2 else 5)
            shot_ = x.wait_until(lambda s: board_shown(s, origin, shooter) and discs_shown(s, origin, games[game]),
                                 timeout=5, what="board of game %d" % game)
            cx, cy, steps = aims[(game, shooter)]
            clicked = click(cx, cy)
            time.sleep(max(0.0, steps // 50 * 0.05 - 0.3))  # screenshots only near the flight's end
            shot_ = wait_result(x, origin, timeout=steps / 50 * 0.05 + 8)
            gagne = result_text(shot_, origin)
            assert gagne != perdu, game
            if game == 0:
                first_gagne = gagne
            assert gagne == first_gagne, game
            assert time.time() - clicked >= steps // 50 * 0.05, game
            ox, oy = origin
            assert shot_.pixel(ox + min(cx, 511), oy + min(cy, 511)) == BLACK  # the aim line ends at the click

        click(250, 100)
        p.wait_output(r"Please click to terminate Vantor\n", timeout=5)
        click(250, 400)
        assert p.wait_exit(10) == 0
        assert p.stdout() == "Please click to terminate Vantor\n", p.stdout()
        assert "Vantor" not in p.stderr(), p.stderr()


main_guard(test)
