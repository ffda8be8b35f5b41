"""blubo6 under a real X server: the upright pair enters in column 2, moves one column
per arrow, turns, and the down arrow hurries it; pairs hurried down fill column 2 up to
the entry, the result is told on the console and a click ends the program."""
import re
import time

from vantor_e2e import XSession, main_guard, run_dir

BLOB_COLOURS = {(0, 0, 255), (255, 0, 0), (0, 255, 0), (0, 0, 0), (255, 255, 0)}


def test():
    with XSession() as x:
        prog = x.start(run_dir() + "/blubo6", cwd=run_dir())
        win = x.wait_window("^Vantor$")
        x.focus(win)
        ox, oy = x.canvas_origin(win)

        def blobs(shot):
            return [(c, r) for r in range(12) for c in range(6)
                    if shot.pixel(ox + 50 * c + 24, oy + 50 * r + 24) in BLOB_COLOURS]

        def wait_pair(predicate, what, timeout=5):
            return blobs(x.wait_until(lambda s: predicate(blobs(s)), timeout=timeout, what=what))

        cells = wait_pair(lambda b: len(b) == 2, "the first pair")
        assert [c for c, _ in cells] == [2, 2] and cells[0][1] + 1 == cells[1][1] and cells[0][1] <= 3, cells
        assert x.screenshot().pixel(ox + 49, oy + 300) == (255, 255, 255), "white seams between the cells"

        x.key("Left")
        wait_pair(lambda b: len(b) == 2 and {c for c, _ in b} == {1}, "the pair one column left")
        x.key("Up")  # a turns from above b to its right
        cells = wait_pair(lambda b: len(b) == 2 and b[0][1] == b[1][1], "the pair turned, lying")
        assert sorted(c for c, _ in cells) == [1, 2], cells
        top = cells[0][1]
        x.key("Down", "Down", "Down", delay_ms=30)
        wait_pair(lambda b: len(b) == 2 and b[0][1] == b[1][1] and b[0][1] >= top + 3, "the pair three rows down")

        deadline = time.time() + 60
        while "Votre score est:" not in prog.stdout():
            assert time.time() < deadline, "the well did not fill up"
            x.key(*["Down"] * 6, delay_ms=25)
        m = prog.wait_output(r"Votre score est:(\d+)\n(Vous avez gagne|Vous avez perdu)\n", timeout=5)
        score = int(m.group(1))
        assert m.group(2) == ("Vous avez gagne" if score >= 100 else "Vous avez perdu"), m.group(0)
        prog.wait_output("Please click to terminate Vantor", timeout=10)
        # The window may paint the last pair a little after the line is read.
        if score < 100:
            x.wait_until(lambda s: (2, 1) in blobs(s), timeout=5, what="the cell below the entry taken")
        assert prog.running(), "the program waits for the click"
        x.click(ox + 150, oy + 300)
        code = prog.wait_exit(timeout=10)
        assert code == 0, "exit code %r" % code
        assert "Vantor Error" not in prog.stderr(), prog.stderr()


main_guard(test)
