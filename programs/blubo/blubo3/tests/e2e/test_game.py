"""blubo3 under a real X server with its pictures: the first pair shows its second blob
in column 3, moves one column per arrow and turns; left alone, the pairs pile up until
the spawn cell is taken, the game-over picture shows and a click ends the program."""
import re

from vantor_e2e import XSession, main_guard, run_dir
from blubo3_screen import BLOB_COLOURS, Blubo3Screen, KEYS_BACKGROUND, RED, TITLE_BACKGROUND, WHITE


def test():
    with XSession() as x:
        prog = x.start(run_dir() + "/blubo3", cwd=run_dir())
        win = x.wait_window("^Vantor$")
        x.focus(win)
        screen = Blubo3Screen(x, win)

        # A new pair shows only its second blob, in row 1 of column 3, for one fall step.
        # Until a key is pressed every pair falls straight down column 3: the first
        # one may have moved on before the window is seen, the next ones show the same.
        shot = x.wait_until(lambda s: screen.cell(s, 1, 3) in BLOB_COLOURS and screen.cell(s, 2, 3) == WHITE,
                            timeout=20, what="a new pair showing its second blob in row 1, column 3")
        assert all(c == 3 for _, c in screen.blobs(shot)), screen.blobs(shot)
        assert screen.at(shot, 294, 12) == TITLE_BACKGROUND, "the title picture"
        assert screen.at(shot, 294, 302) == KEYS_BACKGROUND, "the picture of the keys"

        def column(blobs, col):
            return [r for r, c in blobs if c == col]

        x.key("Left")
        screen.wait_blobs(lambda b: len(column(b, 2)) == 2, "the pair one column left")
        x.key("Right")
        screen.wait_blobs(lambda b: not column(b, 2), "the pair back in column 3")
        x.key("Up")  # clockwise: the second blob goes from below the first to its left
        screen.wait_blobs(lambda b: len(column(b, 2)) == 1 and (column(b, 2)[0], 3) in b, "the pair turned, lying")

        screen.wait_game_over(prog, lambda s: screen.at(s, 75, 235) == RED, "the game-over picture inside the well")
        scores = [int(s) for s in re.findall(r"^(\d+)$", prog.stdout(), re.M)]
        assert scores == sorted(scores), "each new score is printed: %r" % scores
        x.click(screen.ox + 340, screen.oy + 100)
        code = prog.wait_exit(timeout=10)
        assert code == 0, "exit code %r" % code
        assert "Vantor Error" not in prog.stderr(), prog.stderr()


main_guard(test)
