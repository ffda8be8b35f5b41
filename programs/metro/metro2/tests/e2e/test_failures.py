"""metro2 without its file, with no station or too many in it, and with a
station that no train reaches, in a file written with Windows line ends."""

import os
import subprocess
import tempfile
import time

from metro2_map import station_pixels
from vantor_e2e import XSession, main_guard, run_dir

METRO2 = os.path.join(run_dir(), "metro2")
BLACK, YELLOW = (0, 0, 0), (255, 255, 0)

# A and B on line 1, X and Y on line 5: no route from A to X.
FIXTURE = "\r\n".join([
    "# petit reseau",
    "1:Est:A:120:650:5h30:0h40",
    "1:Est:B:320:650:5h32:0h42",
    "5:Ouest:X:120:350:5h30:0h40",
    "5:Ouest:Y:320:350:5h32:0h42",
]) + "\r\n"


def run_headless(work):
    return subprocess.run([METRO2], cwd=work, capture_output=True, text=True, timeout=20,
                          env=dict(os.environ, DISPLAY=""))


def test_without_a_usable_file():
    with tempfile.TemporaryDirectory() as work:
        r = run_headless(work)
        assert (r.returncode, r.stdout, r.stderr) == (1, "", "Impossible d'ouvrir metrographQB.txt\n"), r
        with open(os.path.join(work, "metrographQB.txt"), "w") as f:
            f.write("# rien\n\n1:Est:Incomplet:1:1\n")
        r = run_headless(work)
        assert (r.returncode, r.stdout, r.stderr) == (
            1, "Aucune station lue dans metrographQB.txt: rien a chercher\n", ""), r
        with open(os.path.join(work, "metrographQB.txt"), "w") as f:
            for i in range(518):
                f.write("1:Est:S%d:%d:300:5h30:0h40\n" % (i, 30 + i))
        r = run_headless(work)
        assert (r.returncode, r.stdout, r.stderr) == (1, "", "Plus de 517 stations dans metrographQB.txt\n"), r


def test_unreachable_arrival():
    with tempfile.TemporaryDirectory() as work, XSession() as x:
        path = os.path.join(work, "metrographQB.txt")
        with open(path, "w", newline="") as f:
            f.write(FIXTURE)
        st = station_pixels(path)
        prog = x.start(METRO2, cwd=work)
        prog.wait_output(r"Cliquez point de depart\n")
        ox, oy = x.canvas_origin(x.wait_window("^Vantor$"))
        x.wait_until(lambda s: s.count(ox + 200, oy + 98, 1, 5, YELLOW) > 0, what="line 1 drawn")
        x.click(ox + st["A"][0], oy + st["A"][1])
        prog.wait_output(r"Cliquez point d'arrivee \n")
        x.click(ox + st["X"][0] + 2, oy + st["X"][1])
        prog.wait_output(r"Aucun itineraire ne mene de A a X\nBon voyage en compagnie de la RATP! A tres bientot!\n"
                         r"cliquez pour recommencer \(clic droit pour arreter\)\n")
        assert "Votre intineraire" not in prog.stdout()
        time.sleep(0.3)
        shot = x.screenshot()
        assert shot.count(ox + 100, oy + 110, 1, 280, BLACK) == 0, "a route drawn"
        x.click(ox + 500, oy + 500, button=3)
        prog.wait_output(r"Please click to terminate Vantor")
        time.sleep(0.8)
        x.click(ox + 520, oy + 520)
        assert prog.wait_exit(timeout=15) == 0


def test():
    test_without_a_usable_file()
    test_unreachable_arrival()


if __name__ == "__main__":
    main_guard(test)
