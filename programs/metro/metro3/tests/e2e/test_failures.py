"""metro3 without its file, and with a station no train reaches in a file
written with Windows line ends."""

import os
import tempfile
import time

from metro3_map import station_pixels
from vantor_e2e import XSession, main_guard, run_dir

METRO3 = os.path.join(run_dir(), "metro3")
BLUE, RED = (0, 0, 255), (255, 0, 0)

# A -> B on line 1, X -> Y on line 5: no route from A to X.
FIXTURE = "\r\n".join([
    "# ligne 1",
    "1:Est:A:100:650:5h30:0h40",
    "1:Est:B:300:650:5h32:0h42",
    "# ligne 5",
    "5:Ouest:X:100:350:5h30:0h40",
    "5:Ouest:Y:300:350:5h32:0h42",
]) + "\r\n"


def end(x, prog, ox, oy):
    x.click(ox + 600, oy + 600, button=3)
    prog.wait_output(r"Please click to terminate Vantor")
    time.sleep(0.8)
    x.click(ox + 620, oy + 620)
    assert prog.wait_exit(timeout=15) == 0


def test():
    with tempfile.TemporaryDirectory() as work, XSession() as x:
        # No file: no station, no click asked for a route.
        prog = x.start(METRO3, cwd=work)
        prog.wait_output(r"cliquez pour recommencer")
        assert prog.stdout() == ("Il y a 0 stations.\n\n"
                                 "Aucune station lue dans metrographQC.txt: rien a chercher\n"
                                 "cliquez pour recommencer (clic droit pour arreter)\n"), prog.stdout()
        win = x.wait_window("^Vantor$")
        ox, oy = x.canvas_origin(win)
        end(x, prog, ox, oy)
        x.window_gone(win)

        path = os.path.join(work, "metrographQC.txt")
        with open(path, "w", newline="") as f:
            f.write(FIXTURE)
        st = station_pixels(path)
        prog = x.start(METRO3, cwd=work)
        prog.wait_output(r"Il y a 4 stations\.\n\nCliquez point de depart\n")
        ox, oy = x.canvas_origin(x.wait_window("^Vantor$"))
        x.wait_until(lambda s: s.count(ox + 200, oy + 98, 1, 5, BLUE) > 0, what="line 1 drawn")
        x.click(ox + st["A"][0], oy + st["A"][1])
        prog.wait_output(r"Cliquez point d'arrivee \n")
        x.click(ox + st["X"][0] + 1, oy + st["X"][1])
        prog.wait_output(r"Je reflechis\.\.\.\n\nAucun itineraire ne mene de A a X\n\n"
                         r"cliquez pour recommencer \(clic droit pour arreter\)\n$")
        time.sleep(0.3)
        shot = x.screenshot()
        assert shot.count(ox, oy, 650, 660, RED) == 0, "a route drawn"
        end(x, prog, ox, oy)


if __name__ == "__main__":
    main_guard(test)
