"""metro1 where things go wrong: no network file, a folder or a huge file in its
place, an arrival that cannot be reached, a logo that does not load, stations
off the map. Each gives a clear message or a sound picture, and no crash."""

import os
import subprocess
import tempfile
import time

from vantor_e2e import XSession, main_guard, run_dir

METRO1 = os.path.join(run_dir(), "metro1")
RED = (255, 0, 0)

# Three stations; trains run from A to B only, and C stands alone.
# Window points: A (180, 360), B (540, 360), C (360, 720).
FIXTURE = "\r\n".join([
    "# petit reseau",
    "1:Est:A:115:500:5h30:0h40",
    "1:Est:B:315:500:5h34:0h44",
    "2:Sud:C:215:300:5h30:0h40",
]) + "\r\n"


def make_sparse(path):
    with open(path, "w") as f:
        f.truncate(200 << 30)   # 200 GB of holes: no disk taken


def test_missing_network_file():
    # No file, a folder in its place, then a file of 200 GB: the same lines and the same
    # exit, no abort, at once; the file too large for a network file is named with the bound.
    too_large = "Plus de 10000000 octets dans metrographQA.txt\n"
    for make, reason in ((lambda path: None, ""), (os.mkdir, ""), (make_sparse, too_large)):
        with tempfile.TemporaryDirectory() as work:
            make(os.path.join(work, "metrographQA.txt"))
            r = subprocess.run([METRO1], cwd=work, capture_output=True, text=True, timeout=20,
                               env=dict(os.environ, DISPLAY=""))
        assert r.returncode == 1, r
        assert r.stdout.startswith("echec\n" + reason + "Aucune station lue dans metrographQA.txt"), r.stdout


def test_unreachable_arrival_without_logo():
    with tempfile.TemporaryDirectory() as work, XSession() as x:
        with open(os.path.join(work, "metrographQA.txt"), "w", newline="") as f:
            f.write(FIXTURE)
        prog = x.start(METRO1, cwd=work)
        prog.wait_output(r"Cliquez point de depart\n")
        ox, oy = x.canvas_origin(x.wait_window("^Vantor$"))
        x.click(ox + 540, oy + 360)              # B
        prog.wait_output(r"Cliquez point d'arrivee \n")
        x.click(ox + 190, oy + 350)              # near A: no train runs from B to A
        prog.wait_output(r"Aucun itineraire ne mene de B a A\ncliquez pour recommencer")
        prog.wait_output(r"logo\.bmp", stream="stderr")
        shot = x.wait_until(lambda s: s.count(ox + 174, oy + 354, 13, 13, RED) > 8, what="A circled")
        assert shot.count(ox + 534, oy + 354, 13, 13, RED) > 8, "B not circled"
        assert prog.running()

        # The same network goes on working: A to B is a route of line 1.
        time.sleep(0.8)
        x.click(ox + 800, oy + 100)
        prog.wait_output(r"(Cliquez point de depart\n[\s\S]*){2}")
        x.click(ox + 180, oy + 360)
        prog.wait_output(r"(Cliquez point d'arrivee \n[\s\S]*){2}")
        x.click(ox + 540, oy + 360)
        prog.wait_output(r"B  1\nA  A pied\n")
        x.click(ox + 800, oy + 100, button=3)
        time.sleep(0.8)
        x.click(ox + 700, oy + 200)
        prog.wait_output(r"Please click to terminate Vantor")
        time.sleep(0.8)
        x.click(ox + 600, oy + 300)
        assert prog.wait_exit(timeout=15) == 0


# Links touching stations off the map. A (180, 360) and C (900, 360) are on it;
# B (540, 1099) lies below the window and D (9, 720) in the left margin.
OFF_MAP = "\n".join([
    "1:Sud:A:115:500:5h30:0h40",
    "1:Sud:B:315:89:5h34:0h44",     # A -> B: drawn, B's row is below 1500
    "2:Nord:B:315:89:5h30:0h40",
    "2:Nord:C:515:500:5h34:0h44",   # B -> C: not drawn, B's row is 1000 or more
    "3:Est:C:515:500:5h30:0h40",
    "3:Est:D:20:300:5h34:0h44",     # C -> D: not drawn, D's column is 10 or less
    "4:Ouest:D:20:300:5h30:0h40",
    "4:Ouest:A:115:500:5h34:0h44",  # D -> A: not drawn either
    "5:Est:A:115:500:5h30:0h40",
    "5:Est:C:515:500:5h34:0h44",    # A -> C: drawn, both on the map
]) + "\n"


def test_links_to_stations_off_the_map():
    with tempfile.TemporaryDirectory() as work, XSession() as x:
        with open(os.path.join(work, "metrographQA.txt"), "w") as f:
            f.write(OFF_MAP)
        prog = x.start(METRO1, cwd=work)
        prog.wait_output(r"Cliquez point de depart\n")
        ox, oy = x.canvas_origin(x.wait_window("^Vantor$"))

        def ink(shot, px, py):
            return 49 - shot.count(ox + px - 3, oy + py - 3, 7, 7, (255, 255, 255))

        shot = x.wait_until(lambda s: ink(s, 540, 360) > 0 and ink(s, 345, 700) > 0, what="links drawn")
        assert ink(shot, 734, 700) == 0, "B -> C drawn though B's row is 1000 or more"
        assert ink(shot, 450, 542) == 0, "C -> D drawn though D is in the margin"
        assert ink(shot, 95, 539) == 0, "D -> A drawn though D is in the margin"
        assert ink(shot, 9, 720) > 0, "D's circle not drawn"
        prog.kill()


def test():
    test_missing_network_file()
    test_unreachable_arrival_without_logo()
    test_links_to_stations_off_the_map()


if __name__ == "__main__":
    main_guard(test)
