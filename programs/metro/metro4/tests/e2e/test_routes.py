"""metro4 on a copy of its network: the map, two clicks, the report on the
console and the itinerary beside the map, a new cycle, and the end by a right
click without the library's closing click."""

import os
import shutil
import tempfile
import time

from metro4_map import midpoint, station_pixels
from vantor_e2e import XSession, main_guard, run_dir

DOUBLE_CLICK_S = 0.8
BLACK, RED, YELLOW = (0, 0, 0), (255, 0, 0), (255, 255, 0)

REPORT = (" \n"
          "Vous partez de La Defense.\n"
          "Vous allez a Chateau de Vincennes.\n"
          " \n"
          "Le trajet que nous vous proposons passe par 25 stations.\n"
          " \n"
          "Vous empruntez les lignes: \n"
          "1:Chateau de Vincennes\n"
          "Veuillez consulter le plan s'il vous plait.\n"
          " \n"
          "Le cout de ce trajet est de 24 unites.\n"
          " \n"
          "Pour information, tout deplacement d'une station coute 1 unite.\n"
          "Toute correspondance durant le trajet coute 4 unites.\n"
          " \n")


def test():
    with tempfile.TemporaryDirectory() as work, XSession() as x:
        path = os.path.join(work, "donnees_test2.txt")
        shutil.copy(os.path.join(run_dir(), "donnees_test2.txt"), path)
        st = station_pixels(path)
        prog = x.start(os.path.join(run_dir(), "metro4"), cwd=work)
        prog.wait_output(r"Cliquez point de depart\n")
        win = x.wait_window("^Vantor$")
        _, _, w, h = x.geometry(win)
        assert (w - 30, h - 30) == (1200, 800), (w, h)
        ox, oy = x.canvas_origin(win)

        def seen(shot, point, colour, r=2):
            return shot.count(ox + point[0] - r, oy + point[1] - r, 2 * r + 1, 2 * r + 1, colour)

        defense, vincennes = st["La Defense"], st["Chateau de Vincennes"]
        link = midpoint(defense, st["Esplanade de la Defense"])
        x.wait_until(lambda s: seen(s, link, YELLOW) > 5 and seen(s, defense, BLACK) > 15
                     and s.count(ox + 100, oy + 30, 150, 16, RED) > 20, what="map and title drawn")

        x.click(ox + defense[0] + 1, oy + defense[1])
        prog.wait_output(r"Cliquez point d'arrivee \n")
        x.click(ox + vincennes[0], oy + vincennes[1] - 1)
        prog.wait_output(r"unites\.\n \n$")
        assert prog.stdout() == "Cliquez point de depart\nCliquez point d'arrivee \n" + REPORT, prog.stdout()
        shot = x.wait_until(lambda s: s.count(ox + 980, oy + 720, 100, 16, RED) > 20, what="itinerary drawn")
        assert seen(shot, defense, RED, 4) > 40 and seen(shot, vincennes, RED, 4) > 40, "route not marked"
        assert shot.count(ox + 980, oy + 40, 100, 16, RED) > 20, "no 'Prenez la ligne'"
        assert shot.count(ox + 980, oy + 540, 200, 16, BLACK) > 20, "no arrival on row 20 * 25 + 40"
        assert shot.count(ox + 980, oy + 80, 60, 500, RED) == 0, "a change shown"

        # Any click but a right one: the map again, then a route of two stations.
        x.click(ox + 1100, oy + 700)
        prog.wait_output(r"(Cliquez point de depart\n[\s\S]*){2}")
        x.wait_until(lambda s: s.count(ox + 980, oy + 720, 100, 16, RED) == 0, what="window cleared")
        x.click(ox + defense[0], oy + defense[1])
        prog.wait_output(r"(Cliquez point d'arrivee \n[\s\S]*){2}")
        esplanade = st["Esplanade de la Defense"]
        time.sleep(DOUBLE_CLICK_S)
        x.click(ox + esplanade[0], oy + esplanade[1])
        prog.wait_output(r"passe par 2 stations\.[\s\S]*est de 1 unites\.\n")

        # A right click ends it at once, with no closing click asked for.
        x.click(ox + 1100, oy + 700, button=3)
        code = prog.wait_exit(timeout=15)
        assert code == 0, "exit code %r, stderr %r" % (code, prog.stderr())
        assert "Please click" not in prog.stdout()


if __name__ == "__main__":
    main_guard(test)
