"""blubo4 under a real X server: the pair enters upright in column 3 with the next pair
beside the well, K and M move it, O turns it, A drops it; dropped pairs fill the well to
the yellow "GAME OVER" screen, and a click ends the program."""
import time

from vantor_e2e import XSession, main_guard, run_dir

WHITE, BLACK, YELLOW = (255, 255, 255), (0, 0, 0), (255, 255, 0)
BLOB_COLOURS = {(0, 0, 255), (255, 0, 0), (0, 255, 0), (0, 0, 0)}


def test():
    with XSession() as x:
        prog = x.start(run_dir() + "/blubo4", cwd=run_dir())
        win = x.wait_window("^Vantor$")
        x.focus(win)
        ox, oy = x.canvas_origin(win)

        def cell(shot, col, row):
            return shot.pixel(ox + 32 * col + 16, oy + 32 * row + 16)

        def blobs(shot):
            return [(c, r) for r in range(15) for c in range(7) if cell(shot, c, r) in BLOB_COLOURS]

        def wait_pair(predicate, what):
            return blobs(x.wait_until(lambda s: predicate(blobs(s)), timeout=5, what=what))

        shot = x.wait_until(lambda s: len(blobs(s)) == 2, timeout=10, what="the first pair")
        cells = blobs(shot)
        assert [c for c, _ in cells] == [3, 3] and cells[0][1] + 1 == cells[1][1], cells
        assert cell(shot, 10, 2) in BLOB_COLOURS and cell(shot, 10, 3) in BLOB_COLOURS, "the next pair beside the well"
        assert shot.count(ox + 272, oy + 320, 120, 140, (255, 0, 0)) > 100, "the key help in red"

        x.key("k")
        wait_pair(lambda b: len(b) == 2 and {c for c, _ in b} == {2}, "the pair one column left")
        x.key("m")
        wait_pair(lambda b: len(b) == 2 and {c for c, _ in b} == {3}, "the pair back in column 3")
        x.key("o")  # the second blob goes from below the first to its left
        cells = wait_pair(lambda b: len(b) == 2 and b[0][1] == b[1][1], "the pair turned, lying")
        assert sorted(c for c, _ in cells) == [2, 3], cells
        x.key("a")
        wait_pair(lambda b: (2, 14) in b and (3, 14) in b, "the pair dropped to the bottom row")

        # Dropping pair after pair fills the well up to its entry.
        over = lambda s: cell(s, 0, 0) == YELLOW and cell(s, 6, 14) == YELLOW
        deadline = time.time() + 60
        shot = x.screenshot()
        while not over(shot):
            assert time.time() < deadline, "the well did not fill up"
            x.key("a")
            time.sleep(0.3)
            shot = x.screenshot()
        prog.wait_output("Please click to terminate Vantor", timeout=10)
        # The window may paint the end a little after the line is read.
        x.wait_until(lambda s: s.count(ox + 64, oy + 190, 80, 20, BLACK) > 20, timeout=5,
                     what='"GAME OVER" on the yellow well')
        assert prog.running(), "the program waits for the click"
        x.click(ox + 300, oy + 100)
        code = prog.wait_exit(timeout=10)
        assert code == 0, "exit code %r" % code
        assert "Vantor Error" not in prog.stderr(), prog.stderr()


main_guard(test)
