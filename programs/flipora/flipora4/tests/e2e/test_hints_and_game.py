"""The person (black) against the computer (white): the prompt, the hints
button pressed twice (red dots, then wiped), presses on the grid's outer
lines ignored, then a whole game in which the person plays its first legal
square, to the verdict on the console; the final click ends with exit code 0."""
import re
import time

from flipora4_screen import (BLACK, HINTS_BUTTON, XSession, click, click_square, cpu_used_over, discs, dots,
                             indicator, legal, play, read_screen, start_flipora4)
from vantor_e2e import main_guard

START = ["........", "........", "........", "...OX...", "...XO...", "........", "........", "........"]
VERDICT = r"(Tu as gagnÈ !|EgalitÈ !|Tu as perdu !)\n"


def count(board):
    return 64 - "".join(board).count(".")


def test():
    with XSession() as x:
        prog, wid, origin = start_flipora4(x)
        prog.wait_output(r"^Profondeur de recherche de l'alpha-beta : Toi : 2 - Lui : 2 -- Total : 4\n", timeout=10)
        shot = x.wait_until(lambda s: discs(read_screen(s, origin)) == START, timeout=10, what="the start")

        click(x, origin, HINTS_BUTTON)
        x.wait_until(lambda s: dots(read_screen(s, origin)) == [(3, 4), (4, 3), (5, 6), (6, 5)], timeout=10,
                     what="four red dots")
        # Elsewhere on the button and a little later, so that the two presses
        # do not make a double click.
        time.sleep(0.5)
        click(x, origin, (HINTS_BUTTON[0] + 30, HINTS_BUTTON[1] + 15))
        x.wait_until(lambda s: read_screen(s, origin) == START, timeout=10, what="the dots wiped")
        # The grid's outer lines name no square, even beside legal squares.
        click(x, origin, (50, 175))
        click(x, origin, (175, 50))
        click(x, origin, (450, 275))
        # Waiting for the person leaves the processor idle.
        used = cpu_used_over(prog.proc.pid, 1.5)
        assert used < 0.3, "waiting for a press used %.2f s of processor" % used
        assert read_screen(x.screenshot(), origin) == START

        board = START
        moves = 0
        while True:
            sx, sy = legal(board, "X")[0]
            click_square(x, origin, sx, sy)
            moves += 1
            mine = play(board, "X", sx, sy)
            if legal(mine, "O"):
                shot = x.wait_until(lambda s: count(discs(read_screen(s, origin))) > count(mine)
                                    and (indicator(s, origin) == BLACK or re.search(VERDICT, prog.stdout())),
                                    timeout=60, what="the computer's answer to move %d" % moves)
                board = discs(read_screen(shot, origin))
            elif legal(mine, "X"):
                x.wait_until(lambda s: discs(read_screen(s, origin)) == mine, timeout=10, what="move %d" % moves)
                board = mine
            else:
                board = mine
            assert "?" not in "".join(board), board
            if not legal(board, "X") and not legal(board, "O"):
                break
        prog.wait_output(VERDICT, timeout=30)
        out = prog.stdout()
        # A counts line before every turn and once more at the end.
        assert len(re.findall(r"Toi : \d+ - Lui : \d+ -- Total : \d+\n", out)) >= moves + 1, out
        last = re.findall(r"Toi : (\d+) - Lui : (\d+) -- Total : (\d+)\n", out)[-1]
        black, white = "".join(board).count("X"), "".join(board).count("O")
        assert last == (str(black), str(white), str(black + white)), (last, board)
        prog.wait_output("Please click to terminate Vantor", timeout=10)
        click(x, origin, (300, 300))
        assert prog.wait_exit(timeout=10) == 0
        assert moves > 10, moves
        assert "Vantor Error" not in prog.stderr(), prog.stderr()


main_guard(test)
