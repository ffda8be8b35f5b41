"""metro3 on a copy of its network: the map, two clicks, the route in red with
its weight, a new cycle that reads the file again, and the end."""

import os
import re
import shutil
import tempfile
import time

from metro3_map import midpoint, station_pixels
from vantor_e2e import XSession, main_guard, run_dir

DOUBLE_CLICK_S = 0.8
BLACK, BLUE, RED = (0, 0, 0), (0, 0, 255), (255, 0, 0)


def test():
    with tempfile.TemporaryDirectory() as work, XSession() as x:
        path = os.path.join(work, "metrographQC.txt")
        shutil.copy(os.path.join(run_dir(), "metrographQC.txt"), path)
        st = station_pixels(path)
        prog = x.start(os.path.join(run_dir(), "metro3"), cwd=work)
        first = prog.wait_output(r"Il y a (\d+) stations\.\n\nCliquez point de depart\n")
        count = int(first.group(1))
        assert count == len(st), (count, len(st))
        win = x.wait_window("^Vantor$")
        _, _, w, h = x.geometry(win)
        assert (w - 30, h - 30) == (650, 660), (w, h)
        ox, oy = x.canvas_origin(win)

        def seen(shot, point, colour, r=2):
            return shot.count(ox + point[0] - r, oy + point[1] - r, 2 * r + 1, 2 * r + 1, colour)

        defense, esplanade = st["La Defense"], st["Esplanade de la Defense"]
        link = midpoint(defense, esplanade)
        x.wait_until(lambda s: seen(s, link, BLUE) > 0 and seen(s, defense, BLACK) > 15, what="map drawn")

        x.click(ox + defense[0] + 1, oy + defense[1])
        prog.wait_output(r"Cliquez point d'arrivee \n")
        x.click(ox + esplanade[0], oy + esplanade[1] - 1)
        prog.wait_output(r"cliquez pour recommencer \(clic droit pour arreter\)\n")
        assert prog.stdout() == (
            "Il y a %d stations.\n\n"
            "Cliquez point de depart\n"
            "Cliquez point d'arrivee \n"
            "Je reflechis...\n\n"
            "Voici l''itineraire a suivre:\n\n"
            "La Defense\nEsplanade de la Defense\n\n"
            "Le poids du chemin est: 1\n\n"
            "cliquez pour recommencer (clic droit pour arreter)\n" % count), prog.stdout()
        x.wait_until(lambda s: seen(s, link, RED) > 0 and seen(s, defense, RED) > 15
                     and seen(s, esplanade, RED) > 15, what="route drawn in red")

        # A station added to the file meanwhile is counted in the next cycle.
        with open(path, "a", newline="") as f:
            f.write("\n# essai\n99:Essai:Gare Nouvelle:40:700:5h30:0h40")
        x.click(ox + 640, oy + 650)
        prog.wait_output(r"Il y a %d stations\." % (count + 1))
        x.wait_until(lambda s: seen(s, (40, 50), BLACK) > 15 and seen(s, link, RED) == 0,
                     what="map drawn again with the new station")

        # The same station twice: the route is the station alone, of weight 0.
        x.click(ox + 40, oy + 50)
        prog.wait_output(r"(Cliquez point d'arrivee \n[\s\S]*){2}")
        time.sleep(DOUBLE_CLICK_S)
        x.click(ox + 41, oy + 51)
        prog.wait_output(r"Voici l''itineraire a suivre:\n\nGare Nouvelle\n\nLe poids du chemin est: 0\n")

        x.click(ox + 640, oy + 650, button=3)
        prog.wait_output(r"Please click to terminate Vantor")
        time.sleep(DOUBLE_CLICK_S)
        x.click(ox + 630, oy + 640)
        code = prog.wait_exit(timeout=15)
        assert code == 0, "exit code %r, stderr %r" % (code, prog.stderr())


if __name__ == "__main__":
    main_guard(test)
