"""blubo5 under a real X server: the first pair shows lying in columns 4 and 5, moves
one column per arrow, turns, and the space bar hurries it; pairs hurried down pile up to
the top row, the score is told on the console and a click ends the program."""
import re
import time

from vantor_e2e import XSession, main_guard, run_dir

BLOB_COLOURS = {(255, 0, 0), (0, 0, 255), (0, 255, 0), (255, 255, 0)}


def test():
    with XSession() as x:
        prog = x.start(run_dir() + "/blubo5", cwd=run_dir())
        win = x.wait_window("^Vantor$")
        x.focus(win)
        ox, oy = x.canvas_origin(win)

        def blobs(shot):
            return [(c, r) for r in range(18) for c in range(10)
                    if shot.pixel(ox + 30 * c + 15, oy + 30 * r + 15) in BLOB_COLOURS]

        def wait_pair(predicate, what):
            return blobs(x.wait_until(lambda s: predicate(blobs(s)), timeout=5, what=what))

        cells = wait_pair(lambda b: len(b) == 2, "the first pair")
        assert [c for c, _ in cells] == [4, 5] and cells[0][1] == cells[1][1], cells

        x.key("Left")
        wait_pair(lambda b: len(b) == 2 and sorted(c for c, _ in b) == [3, 4], "the pair one column left")
        x.key("Up")  # the second blob turns from the right of the first to above it
        cells = wait_pair(lambda b: len(b) == 2 and {c for c, _ in b} == {3}, "the pair turned upright")

        # Each space press is two key events, each one row down; falling on its own
        # the pair goes one row every 200 ms. Three presses put it well ahead of that.
        start, top = time.time(), min(r for _, r in cells)
        x.key("space", "space", "space", delay_ms=10)
        wait_pair(lambda b: len(b) == 2 and min(r for _, r in b) - top - (time.time() - start) / 0.2 >= 3,
                  "the pair hurried down by the space bar")

        deadline = time.time() + 60
        while "game over" not in prog.stdout():
            assert time.time() < deadline, "the well did not fill up"
            x.key(*["space"] * 8, delay_ms=10)
        prog.wait_output(r"game over\nvotre score est \d+\n", timeout=5)
        prog.wait_output("Please click to terminate Vantor", timeout=10)
        # The window may paint the last pair a little after the line is read.
        x.wait_until(lambda s: any(r == 0 for _, r in blobs(s)), timeout=5, what="a blob resting in the top row")
        score = int(re.search(r"votre score est (\d+)", prog.stdout()).group(1))
        assert score == 0 or score >= 4, "one point per removed blob, four at least at a time"
        assert prog.running(), "the program waits for the click"
        x.click(ox + 150, oy + 300)
        code = prog.wait_exit(timeout=10)
        assert code == 0, "exit code %r" % code
        assert "Vantor Error" not in prog.stderr(), prog.stderr()


main_guard(test)
