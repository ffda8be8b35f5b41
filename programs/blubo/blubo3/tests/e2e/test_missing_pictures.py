"""blubo3 started where its pictures are missing: plain panels of their size take their
places, and the game still runs to its end and ends with a click."""
import os
import tempfile

from vantor_e2e import XSession, main_guard, run_dir
from blubo3_screen import Blubo3Screen, STAND_IN


def test():
    with tempfile.TemporaryDirectory() as empty, XSession() as x:
        prog = x.start(os.path.join(run_dir(), "blubo3"), cwd=empty)
        win = x.wait_window("^Vantor$")
        screen = Blubo3Screen(x, win)
        x.wait_until(lambda s: screen.at(s, 293, 11) == STAND_IN and screen.at(s, 293, 301) == STAND_IN
                     and screen.at(s, 379, 260) == STAND_IN, what="stand-ins of the title and the keys")

        screen.wait_game_over(prog, lambda s: screen.at(s, 71, 231) == STAND_IN and screen.at(s, 288, 388) == STAND_IN,
                              "a stand-in of the game-over picture")
        assert prog.wait_count("Titre.bmp", 1, stream="stderr"), "the image loader reports the missing file"
        x.click(screen.ox + 340, screen.oy + 100)
        code = prog.wait_exit(timeout=10)
        assert code == 0, "exit code %r" % code


main_guard(test)
