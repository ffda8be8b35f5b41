"""metro1 under a real X server: the map, two clicks, the route, then the end.

Clicks go to the stations' pixels as metro1 computes them from the generated
network file; the screen is checked for the map, the route's red circles, the
names and the logo, and the console for the route from the arrival back.
"""

import os
import time

from vantor_e2e import XSession, main_guard, run_dir

DOUBLE_CLICK_S = 0.8
BLACK, RED, BLUE, NAVY = (0, 0, 0), (255, 0, 0), (0, 0, 255), (20, 40, 120)


def station_pixels():
    places = {}
    with open(os.path.join(run_dir(), "metrographQA.txt"), encoding="ascii") as f:
        for line in f.read().split("\n"):
            parts = line.split(":")
            if line.startswith("#") or len(parts) < 5 or parts[2] in places:
                continue
            places[parts[2]] = ((int(parts[3]) - 15) * 9 // 5, (700 - int(parts[4])) * 9 // 5)
    return places


def route_lines(output, last_marker):
    """The route's console lines: those after the last arrival prompt."""
    text = output.rsplit(last_marker, 1)[1]
    return [l for l in text.split("\n")[1:] if l and not l.startswith("cliquez")]


def test():
    st = station_pixels()
    with XSession() as x:
        prog = x.start(os.path.join(run_dir(), "metro1"), cwd=run_dir())
        prog.wait_output(r"le plus court chemin")
        prog.wait_output(r"Cliquez point de depart\n")
        win = x.wait_window("^Vantor$")
        ox, oy = x.canvas_origin(win)

        def black_near(shot, name):
            px, py = st[name]
            return shot.count(ox + px - 3, oy + py - 3, 7, 7, BLACK)

        # The map: every station of the network is drawn; the logo comes with the route.
        shot = x.wait_until(lambda s: all(black_near(s, n) > 0 for n in ("Nation", "Aeroport d'Orly")),
                            what="map drawn")
        missing = [n for n in st if black_near(shot, n) == 0]
        assert not missing, "stations not drawn: %r" % missing[:5]
        assert shot.pixel(ox + 38, oy + 20) == (255, 255, 255), "logo before any route"

        # Departure Nation, arrival Charles de Gaulle - Etoile, clicked a little off the stations.
        nation, etoile = st["Nation"], st["Charles de Gaulle - Etoile"]
        x.click(ox + nation[0] + 2, oy + nation[1] - 1)
        prog.wait_output(r"Cliquez point d'arrivee \n")
        x.click(ox + etoile[0] - 1, oy + etoile[1] + 2)
        prog.wait_output(r"Nation  A pied\ncliquez pour recommencer \(clic droit pour arreter\)\n")
        lines = route_lines(prog.stdout(), "Cliquez point d'arrivee ")
        assert lines[0] in ("Charles de Gaulle - Etoile  1", "Charles de Gaulle - Etoile  2"), lines
        line = lines[0].rsplit("  ", 1)[1]
        assert all(l.endswith("  " + line) for l in lines[:-1]), "a change on the way: %r" % lines
        assert len(lines) in (15, 23), lines   # every station of line 1 or of line 2

        shot = x.wait_until(lambda s: s.pixel(ox + 38, oy + 20) == NAVY, what="logo drawn")
        for name in ("Nation", "Charles de Gaulle - Etoile"):
            px, py = st[name]
            assert shot.count(ox + px - 6, oy + py - 6, 13, 13, RED) >= 8, "no red circle at " + name
        # The departure's name in blue right of it; the arrival's above and right.
        assert shot.count(ox + nation[0] + 20, oy + nation[1], 60, 16, BLUE) > 10, "departure not named"
        assert shot.count(ox + etoile[0] + 20, oy + etoile[1] - 20, 60, 16, BLUE) > 10, "arrival not named"
        shot.save_png(os.path.join(os.environ.get("VANTOR_BUILD_DIR", "."), "metro1_e2e_route.png"))

        # A middle click starts again on a cleared map; the same station twice is a walk.
        x.click(ox + 500, oy + 900, button=2)
        prog.wait_output(r"(Cliquez point de depart\n[\s\S]*){2}")
        x.wait_until(lambda s: s.pixel(ox + 38, oy + 20) == (255, 255, 255), what="map cleared")
        orly = st["Aeroport d'Orly"]
        x.click(ox + orly[0], oy + orly[1])
        prog.wait_output(r"(Cliquez point d'arrivee \n[\s\S]*){2}")
        time.sleep(DOUBLE_CLICK_S)   # a second click at once would be a double click
        x.click(ox + orly[0] + 1, oy + orly[1] + 1)
        prog.wait_output(r"Aeroport d'Orly  A pied\ncliquez pour recommencer")
        assert route_lines(prog.stdout(), "Cliquez point d'arrivee ") == ["Aeroport d'Orly  A pied"]

        # A right click ends the cycles; one more click, then the library's closing click.
        x.click(ox + 500, oy + 900, button=3)
        time.sleep(DOUBLE_CLICK_S)
        x.click(ox + 600, oy + 880)
        prog.wait_output(r"Please click to terminate Vantor")
        time.sleep(DOUBLE_CLICK_S)
        x.click(ox + 700, oy + 860)
        code = prog.wait_exit(timeout=15)
        assert code == 0, "exit code %r, stderr %r" % (code, prog.stderr())


if __name__ == "__main__":
    main_guard(test)
