"""metro4 without its file, with too many stations, and with a station no
train reaches in a file written with Windows line ends."""

import os
import subprocess
import tempfile
import time

from metro4_map import station_pixels
from vantor_e2e import XSession, main_guard, run_dir

METRO4 = os.path.join(run_dir(), "metro4")
RED = (255, 0, 0)

# A -> B on line 1, X -> Y on line 5: no route from A to X.
FIXTURE = "\r\n".join([
    "#### ligne 1",
    "1:Est:A:100:600:5h30:0h40",
    "1:Est:B:300:600:5h32:0h42",
    "#### ligne 5",
    "5:Ouest:X:100:300:5h30:0h40",
    "5:Ouest:Y:300:300:5h32:0h42",
]) + "\r\n"


def run_headless(work):
    return subprocess.run([METRO4], cwd=work, capture_output=True, text=True, timeout=20,
                          env=dict(os.environ, DISPLAY=""))


def test_too_many_stations():
    # 100000 lines, 99000 stations: refused at once in one line, where the
    # link cells of so many stations would take hundreds of gigabytes.
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "donnees_test2.txt"), "w") as f:
            for line in range(1000):
                f.write("#### ligne %d\n" % line)
                for k in range(99):
                    f.write("%d:Est:S%d_%d:%d:%d:5h30:0h40\n" % (line, line, k, 30 + k, 100 + line % 500))
        r = run_headless(work)
        assert (r.returncode, r.stdout, r.stderr) == (1, "", "Plus de 1000 stations dans donnees_test2.txt\n"), r


def test():
    test_too_many_stations()
    with tempfile.TemporaryDirectory() as work:
        r = run_headless(work)
        assert (r.returncode, r.stdout) == (1, "Aucune station lue dans donnees_test2.txt: rien a chercher\n"), r

        path = os.path.join(work, "donnees_test2.txt")
        with open(path, "w", newline="") as f:
            f.write(FIXTURE)
        st = station_pixels(path)
        with XSession() as x:
            prog = x.start(METRO4, cwd=work)
            prog.wait_output(r"Cliquez point de depart\n")
            ox, oy = x.canvas_origin(x.wait_window("^Vantor$"))
            x.click(ox + st["A"][0], oy + st["A"][1])
            prog.wait_output(r"Cliquez point d'arrivee \n")
            x.click(ox + st["X"][0] + 1, oy + st["X"][1])
            prog.wait_output(r"Aucun itineraire ne mene de A a X\n$")
            # Neither the itinerary nor a red mark: only the title is red.
            time.sleep(0.3)
            shot = x.screenshot()
            assert shot.count(ox + 300, oy, 900, 800, RED) == 0, "an itinerary drawn"
            assert shot.count(ox, oy + 60, 300, 740, RED) == 0, "a route marked"
            x.click(ox + 1100, oy + 700, button=3)
            assert prog.wait_exit(timeout=15) == 0


if __name__ == "__main__":
    main_guard(test)
