"""metro5 without its file, with no station or too many in it, and with a
station no train reaches in a file written with Windows line ends."""

import os
import tempfile
import time

from vantor_e2e import XSession, main_guard, run_dir

METRO5 = os.path.join(run_dir(), "metro5")
BLACK = (0, 0, 0)

# A -> B on line 1, X -> Y on line 5: no route from A to X. Window points:
# A (150, 150), B (450, 150), X (150, 450), Y (450, 450).
FIXTURE = "\r\n".join([
    "# ligne 1",
    "1:Est:A:100:600:5h30:0h40",
    "1:Est:B:300:600:5h32:0h42",
    "# ligne 5",
    "5:Ouest:X:100:400:5h30:0h40",
    "5:Ouest:Y:300:400:5h32:0h42",
]) + "\r\n"


def end(x, prog, ox, oy):
    x.click(ox + 880, oy + 880, button=3)
    prog.wait_output(r"Please click to terminate Vantor")
    time.sleep(0.8)
    x.click(ox + 870, oy + 870)
    assert prog.wait_exit(timeout=15) == 0


def test():
    with tempfile.TemporaryDirectory() as work, XSession() as x:
        # No file, then a file without a station: nothing to search, said in
        # one line, and no click asked for a route.
        path = os.path.join(work, "metrographQD.txt")
        for before in ("erreur\n", ""):
            prog = x.start(METRO5, cwd=work)
            prog.wait_output(r"cliquez pour recommencer")
            assert prog.stdout() == (before + "Aucune station lue dans metrographQD.txt: rien a chercher\n"
                                     "cliquez pour recommencer (clic droit pour arreter)\n"), prog.stdout()
            ox, oy = x.canvas_origin(x.wait_window("^Vantor$"))
            end(x, prog, ox, oy)
            with open(path, "w") as f:
                f.write("# rien\n\n1:Est:Incomplet\n")

        with open(path, "w", newline="") as f:
            f.write(FIXTURE)
        prog = x.start(METRO5, cwd=work)
        prog.wait_output(r"Cliquez point de depart\n")
        ox, oy = x.canvas_origin(x.wait_window("^Vantor$"))
        x.click(ox + 150, oy + 150)
        prog.wait_output(r"Cliquez point d'arrivee \n")
        x.click(ox + 152, oy + 450)
        prog.wait_output(r"0\n2\n \nerreurvotre chemin...\nA\nX\ncliquez pour recommencer")
        x.wait_until(lambda s: s.count(ox + 150, oy + 455, 20, 12, BLACK) > 5, what="names written")
        end(x, prog, ox, oy)

        # One name too many.
        with open(path, "w") as f:
            for i in range(517):
                f.write("1:Est:S%d:%d:300:5h30:0h40\n" % (i, 30 + i))
        prog = x.start(METRO5, cwd=work)
        assert prog.wait_exit(timeout=15) == 1
        assert prog.stderr().endswith("Plus de 516 stations dans metrographQD.txt\n"), prog.stderr()


if __name__ == "__main__":
    main_guard(test)
