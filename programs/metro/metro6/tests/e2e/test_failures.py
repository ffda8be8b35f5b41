"""metro6 without its file, with no station in it, and with a station no
train reaches in a file written with Windows line ends; a click far from
every station takes the alphabetically first."""

import os
import subprocess
import tempfile
import time

from vantor_e2e import XSession, main_guard, run_dir

METRO6 = os.path.join(run_dir(), "metro6")
BLACK = (0, 0, 0)

# B -> A on line 1, X -> Y on line 5: no route from A to X. Window points:
# B (150, 150), A (450, 150), X (150, 450), Y (450, 450).
FIXTURE = "\r\n".join([
    "# ligne 1",
    "1:Est:B:100:600:5h30:0h40",
    "1:Est:A:300:600:5h32:0h42",
    "# ligne 5",
    "5:Ouest:X:100:400:5h30:0h40",
    "5:Ouest:Y:300:400:5h32:0h42",
]) + "\r\n"


def run_headless(work):
    return subprocess.run([METRO6], cwd=work, capture_output=True, text=True, timeout=20,
                          env=dict(os.environ, DISPLAY=""))


def test():
    with tempfile.TemporaryDirectory() as work:
        r = run_headless(work)
        assert (r.returncode, r.stdout) == (1, "erreur\n"), r
        path = os.path.join(work, "metrographQE.txt")
        with open(path, "w") as f:
            f.write("# rien\n\n1:Est:Incomplet\n")
        r = run_headless(work)
        assert (r.returncode, r.stdout) == (1, "Aucune station lue dans metrographQE.txt: rien a chercher\n"), r

        with open(path, "w", newline="") as f:
            f.write(FIXTURE)
        with XSession() as x:
            prog = x.start(METRO6, cwd=work)
            ox, oy = x.canvas_origin(x.wait_window("^Vantor$"))
            time.sleep(0.3)
            # Far from every station: station 0, A.
            x.click(ox + 1000, oy + 850)
            time.sleep(0.8)
            x.click(ox + 152, oy + 450)
            prog.wait_output(r"^Aucun itineraire ne mene de A a X\nPlease click to terminate Vantor\n$")
            shot = x.wait_until(lambda s: s.count(ox + 444, oy + 144, 13, 13, BLACK) > 80
                                and s.count(ox + 144, oy + 444, 13, 13, BLACK) > 80, what="both ends marked")
            assert shot.count(ox + 200, oy + 200, 200, 200, BLACK) == 0, "a route drawn"
            time.sleep(0.8)
            x.click(ox + 1000, oy + 850)
            assert prog.wait_exit(timeout=15) == 0


if __name__ == "__main__":
    main_guard(test)
