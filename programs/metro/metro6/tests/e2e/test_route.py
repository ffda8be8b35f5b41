"""metro6 on a copy of its network: the map in line colours, two clicks
without a prompt, the route drawn thick with its names, and the end on the
third click."""

import os
import shutil
import tempfile
import time

from metro6_map import midpoint, station_pixels
from vantor_e2e import XSession, main_guard, run_dir

DOUBLE_CLICK_S = 0.8
BLACK, BLUE, MAGENTA = (0, 0, 0), (0, 0, 255), (255, 0, 255)

LINE_ONE = ["Esplanade de la Defense", "Pont de Neuilly", "Les Sablons", "Porte Maillot", "Argentine",
            "Charles de Gaulle - Etoile"]


def test():
    with tempfile.TemporaryDirectory() as work, XSession() as x:
        path = os.path.join(work, "metrographQE.txt")
        shutil.copy(os.path.join(run_dir(), "metrographQE.txt"), path)
        st = station_pixels(path)
        prog = x.start(os.path.join(run_dir(), "metro6"), cwd=work)
        win = x.wait_window("^Vantor$")
        _, _, w, h = x.geometry(win)
        assert (w - 30, h - 30) == (1050, 900), (w, h)
        ox, oy = x.canvas_origin(win)

        def seen(shot, point, colour, r=2):
            return shot.count(ox + point[0] - r, oy + point[1] - r, 2 * r + 1, 2 * r + 1, colour)

        # Line 1 comes first in the file: its links in the first colour, blue.
        defense, esplanade = st["La Defense"], st["Esplanade de la Defense"]
        link = midpoint(defense, esplanade)
        x.wait_until(lambda s: seen(s, link, BLUE) > 0 and seen(s, defense, MAGENTA) > 8, what="map drawn")
        assert prog.stdout() == "", "a prompt: %r" % prog.stdout()

        etoile = st["Charles de Gaulle - Etoile"]
        x.click(ox + defense[0] + 1, oy + defense[1])
        time.sleep(DOUBLE_CLICK_S)
        x.click(ox + etoile[0], oy + etoile[1] - 1)
        prog.wait_output(r"Please click to terminate Vantor\n")
        assert prog.stdout() == "".join(n + "\n" for n in LINE_ONE) + "Please click to terminate Vantor\n", \
            prog.stdout()
        shot = x.wait_until(lambda s: seen(s, link, BLACK) > 10, what="route drawn thick")
        assert seen(shot, defense, BLACK, 5) > 80 and seen(shot, etoile, BLACK, 5) > 80, "ends not marked"
        assert seen(shot, st["Porte Maillot"], BLUE, 3) > 20, "route station not marked"
        # The departure's name written below and left of it.
        assert shot.count(ox + defense[0] - 10, oy + defense[1] + 10, 60, 12, BLACK) > 20, "departure not named"

        time.sleep(DOUBLE_CLICK_S)
        x.click(ox + 1000, oy + 850)
        code = prog.wait_exit(timeout=15)
        assert code == 0, "exit code %r, stderr %r" % (code, prog.stderr())


if __name__ == "__main__":
    main_guard(test)
