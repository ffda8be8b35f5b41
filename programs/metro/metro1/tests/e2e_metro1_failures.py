"""metro1 where things go wrong: no network file, an arrival that cannot be
reached, a logo that does not load. Each gives a clear message and no crash."""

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


def test_missing_network_file():
    with tempfile.TemporaryDirectory() as empty:
        r = subprocess.run([METRO1], cwd=empty, capture_output=True, text=True, timeout=20,
                           env=dict(os.environ, DISPLAY=""))
    assert r.returncode == 1, r
    assert r.stdout.startswith("echec\n"), r.stdout
    assert "Aucune station lue dans metrographQA.txt" in r.stdout, r.stdout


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


def test():
    test_missing_network_file()
    test_unreachable_arrival_without_logo()


if __name__ == "__main__":
    main_guard(test)
