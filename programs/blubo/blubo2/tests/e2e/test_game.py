"""blubo2 under a real X server: the first pair and the next one, a move and a turn,
the space bar hurrying pairs down until the well is full, the black faces of the end,
then the click that ends the program."""
import time

from vantor_e2e import XSession, main_guard, run_dir

BLACK, WHITE = (0, 0, 0), (255, 255, 255)
BLOB_COLOURS = {(0, 175, 0), (255, 0, 0), (0, 0, 255), (250, 150, 120), (200, 0, 200), (255, 255, 0)}


def test():
    with XSession() as x:
        prog = x.start(run_dir() + "/blubo2", cwd=run_dir())
        win = x.wait_window("^Vantor$")
        x.focus(win)
        ox, oy = x.canvas_origin(win)

        def body(shot, col, row):
            # Low in the face, below the mouth: always the body's colour.
            return shot.pixel(ox + 40 * col + 20, oy + 40 * row + 38)

        def blobs(shot):
            return [(c, r) for r in range(12) for c in range(6) if body(shot, c, r) in BLOB_COLOURS]

        def pair_in(columns, shape):
            def ok(shot):
                cells = blobs(shot)
                return (len(cells) == 2 and sorted({c for c, _ in cells}) == columns
                        and shape(cells) and body(shot, 9, 0) in BLOB_COLOURS and body(shot, 10, 0) in BLOB_COLOURS)
            return ok

        lying = lambda cells: cells[0][1] == cells[1][1]
        upright = lambda cells: cells[0][1] + 1 == cells[1][1]

        shot = x.wait_until(pair_in([2, 3], lying), timeout=10, what="the first pair in columns 2 and 3, the next in the box")
        assert [r for _, r in blobs(shot)] == [0, 0], blobs(shot)
        assert shot.pixel(ox + 241, oy + 300) == BLACK, "the line between the well and the side"

        x.key("Left")
        x.wait_until(pair_in([1, 2], lying), timeout=5, what="the pair one column left")
        x.key("Down")  # the second blob turns below the first
        x.wait_until(pair_in([1], upright), timeout=5, what="the pair turned upright")
        x.key("Right")
        x.wait_until(pair_in([2], upright), timeout=5, what="the upright pair one column right")

        # One space press is two key events, each one row down; falling on its own
        # the pair takes a second a row.
        top = min(r for _, r in blobs(x.screenshot()))
        start = time.time()
        x.key("space", "space")
        x.wait_until(lambda s: len(blobs(s)) == 2 and min(r for _, r in blobs(s)) - top - (time.time() - start) >= 2,
                     timeout=5, what="the pair hurried down by the space bar")

        # The space bar hurries the pairs down into columns 2 and 3 until the top is taken.
        lost = lambda s: all(body(s, c, r) == BLACK for c in range(6) for r in (0, 5, 11))
        deadline = time.time() + 60
        shot = x.screenshot()
        while not lost(shot):
            assert time.time() < deadline, "the well did not fill up"
            x.key(*["space"] * 6, delay_ms=20)
            shot = x.screenshot()
        shot = x.wait_until(lost, timeout=5, what="black faces")
        prog.wait_output("Please click to terminate Vantor", timeout=10)
        # The window may paint the end a little after the line is read.
        x.wait_until(lambda s: lost(s) and s.count(ox, oy + 10, 40, 25, (255, 0, 0)) > 5
                     and s.count(ox + 500, oy + 145, 40, 25, BLACK) > 3, timeout=5,
                     what='"Perdu" written in red on the faces and the score shown at the end')
        assert prog.running(), "the program waits for the click"
        x.click(ox + 300, oy + 300)
        code = prog.wait_exit(timeout=10)
        assert code == 0, "exit code %r" % code
        assert "Vantor Error" not in prog.stderr(), prog.stderr()


main_guard(test)
