"""metro2 on a copy of its network: the map in line colours, two clicks, the
route drawn thick and printed from the arrival back, a new cycle that reads
the links again, then the end by a right click."""

import os
import tempfile
import time

from metro2_map import copy_network, midpoint, station_pixels
from vantor_e2e import XSession, main_guard, run_dir

DOUBLE_CLICK_S = 0.8
BLACK, YELLOW, GREEN = (0, 0, 0), (255, 255, 0), (0, 255, 0)

LINE_ONE = ["Chateau de Vincennes", "Berault", "Saint-Mande", "Porte de Vincennes", "Nation",
            "Reuilly - Diderot", "Gare de Lyon", "Bastille", "Saint-Paul", "Hotel de Ville", "Chatelet",
            "Louvre - Rivoli", "Palais Royal - Musee du Louvre", "Tuileries", "Concorde",
            "Champs-Elysees - Clemenceau", "Franklin D. Roosevelt", "George V", "Charles de Gaulle - Etoile",
            "Argentine", "Porte Maillot", "Les Sablons", "Pont de Neuilly", "Esplanade de la Defense"]


def test():
    with tempfile.TemporaryDirectory() as work, XSession() as x:
        path = copy_network(run_dir(), work)
        st = station_pixels(path)
        prog = x.start(os.path.join(run_dir(), "metro2"), cwd=work)
        prog.wait_output(r"Cliquez point de depart\n")
        win = x.wait_window("^Vantor$")
        _, _, w, h = x.geometry(win)
        assert (w - 30, h - 30) == (600, 600), (w, h)
        ox, oy = x.canvas_origin(win)

        def count(shot, point, colour, r=2):
            return shot.count(ox + point[0] - r, oy + point[1] - r, 2 * r + 1, 2 * r + 1, colour)

        # Line 1's westmost link in yellow, its stations in black.
        defense, esplanade = st["La Defense"], st["Esplanade de la Defense"]
        link = midpoint(defense, esplanade)
        shot = x.wait_until(lambda s: count(s, link, YELLOW) > 0 and count(s, defense, BLACK) > 15,
                            what="map drawn")

        x.click(ox + defense[0] + 1, oy + defense[1] - 1)
        prog.wait_output(r"Cliquez point d'arrivee \n")
        vincennes = st["Chateau de Vincennes"]
        x.click(ox + vincennes[0], oy + vincennes[1] + 2)
        prog.wait_output(r"cliquez pour recommencer \(clic droit pour arreter\)\n")
        expected = ("Bienvenue dans le metro parisien!\n"
                    "Cliquez point de depart\n"
                    "Cliquez point d'arrivee \n"
                    "Votre intineraire a l'envers:\n"
                    + "".join("  %s  1" % name for name in LINE_ONE) + "  La Defense\n"
                    "Bon voyage en compagnie de la RATP! A tres bientot!\n"
                    "cliquez pour recommencer (clic droit pour arreter)\n")
        assert prog.stdout() == expected, prog.stdout()
        x.wait_until(lambda s: count(s, link, BLACK) > 15, what="route drawn thick")

        # A link added to the file meanwhile shows in the next cycle (line 9, green).
        with open(path, "a", newline="") as f:
            f.write("\n9:Essai:La Defense:116:593:5h30:0h40\n9:Essai:Pont de Levallois - Becon:%d:%d:5h31:0h41"
                    % (st["Pont de Levallois - Becon"][0] + 20, 750 - st["Pont de Levallois - Becon"][1]))
        added = midpoint(defense, st["Pont de Levallois - Becon"])
        x.click(ox + 590, oy + 590)
        prog.wait_output(r"(Bienvenue dans le metro parisien!\n[\s\S]*){2}")
        x.wait_until(lambda s: count(s, link, YELLOW) > 0 and count(s, link, BLACK) < 5
                     and count(s, added, GREEN) > 0, what="map drawn again with the added link")

        # The same station twice: the listing holds it alone.
        nation = st["Nation"]
        x.click(ox + nation[0], oy + nation[1])
        prog.wait_output(r"(Cliquez point d'arrivee \n[\s\S]*){2}")
        time.sleep(DOUBLE_CLICK_S)
        x.click(ox + nation[0] + 1, oy + nation[1])
        prog.wait_output(r"Votre intineraire a l'envers:\n  Nation\nBon voyage")

        x.click(ox + 590, oy + 590, button=3)
        prog.wait_output(r"Please click to terminate Vantor")
        time.sleep(DOUBLE_CLICK_S)
        x.click(ox + 580, oy + 580)
        code = prog.wait_exit(timeout=15)
        assert code == 0, "exit code %r, stderr %r" % (code, prog.stderr())


if __name__ == "__main__":
    main_guard(test)
