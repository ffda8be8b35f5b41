"""metro5 on a copy of its network: the map, two clicks, the slots and the
route's names on the console and on the map, a new cycle, and the end."""

import os
import shutil
import tempfile
import time

from metro5_map import midpoint, pixel, slots, stations
from vantor_e2e import XSession, main_guard, run_dir

DOUBLE_CLICK_S = 0.8
BLACK, BLUE, RED = (0, 0, 0), (0, 0, 255), (255, 0, 0)


def test():
    with tempfile.TemporaryDirectory() as work, XSession() as x:
        path = os.path.join(work, "metrographQD.txt")
        shutil.copy(os.path.join(run_dir(), "metrographQD.txt"), path)
        places = stations(path)
        slot = slots(places)
        prog = x.start(os.path.join(run_dir(), "metro5"), cwd=work)
        prog.wait_output(r"Cliquez point de depart\n")
        win = x.wait_window("^Vantor$")
        _, _, w, h = x.geometry(win)
        assert (w - 30, h - 30) == (900, 900), (w, h)
        ox, oy = x.canvas_origin(win)

        def seen(shot, point, colour, r=2):
            return shot.count(ox + point[0] - r, oy + point[1] - r, 2 * r + 1, 2 * r + 1, colour)

        defense, esplanade = pixel(places["La Defense"]), pixel(places["Esplanade de la Defense"])
        link = midpoint(defense, esplanade)
        x.wait_until(lambda s: seen(s, link, BLUE) > 3 and seen(s, defense, RED) > 15, what="map drawn")

        x.click(ox + defense[0] + 1, oy + defense[1])
        prog.wait_output(r"Cliquez point d'arrivee \n")
        x.click(ox + esplanade[0], oy + esplanade[1] + 1)
        prog.wait_output(r"cliquez pour recommencer \(clic droit pour arreter\)\n")
        assert prog.stdout() == (
            "Cliquez point de depart\nCliquez point d'arrivee \n%d\n%d\n \nvotre chemin...\n"
            "La Defense\nEsplanade de la Defense\n"
            "cliquez pour recommencer (clic droit pour arreter)\n"
            % (slot["La Defense"], slot["Esplanade de la Defense"])), prog.stdout()
        # The names written from the stations' points, right and below.
        x.wait_until(lambda s: s.count(ox + defense[0], oy + defense[1] + 5, 60, 12, BLACK) > 20,
                     what="names written")

        # A new cycle; the same station twice gives its name twice after "erreur".
        x.click(ox + 880, oy + 880)
        prog.wait_output(r"(Cliquez point de depart\n[\s\S]*){2}")
        x.wait_until(lambda s: s.count(ox + defense[0], oy + defense[1] + 5, 60, 12, BLACK) == 0,
                     what="map drawn again")
        nation = pixel(places["Nation"])
        x.click(ox + nation[0], oy + nation[1])
        prog.wait_output(r"(Cliquez point d'arrivee \n[\s\S]*){2}")
        time.sleep(DOUBLE_CLICK_S)
        x.click(ox + nation[0] + 1, oy + nation[1])
        prog.wait_output(r"%d\n%d\n \nerreurvotre chemin...\nNation\nNation\ncliquez pour recommencer"
                         % (slot["Nation"], slot["Nation"]))

        x.click(ox + 880, oy + 880, button=3)
        prog.wait_output(r"Please click to terminate Vantor")
        time.sleep(DOUBLE_CLICK_S)
        x.click(ox + 870, oy + 870)
        code = prog.wait_exit(timeout=15)
        assert code == 0, "exit code %r, stderr %r" % (code, prog.stderr())


if __name__ == "__main__":
    main_guard(test)
