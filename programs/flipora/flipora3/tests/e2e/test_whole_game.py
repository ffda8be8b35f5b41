"""The person (white) against the computer (black): the console questions,
the welcome line, the board; bad presses change nothing; then a whole game in
which the person always plays its first legal square (columns first), which
the computer ends: "C'est fini", the question asked again and answered on
standard input, the final click, exit code 0."""
import time

from flipora3_screen import (BLACK, OPENING_LINES, RED, XSession, click_square, cpu_used_over, ink, legal,
                             persons_turn, play, read_board, start_flipora3)
from vantor_e2e import main_guard

START = ["........", "........", "........", "...OX...", "...XO...", "........", "........", "........"]


def test():
    with XSession() as x:
        prog, wid, origin = start_flipora3(x)
        prog.wait_output("^" + "\n".join(OPENING_LINES) + "\n", timeout=10)
        x.wait_until(lambda s: ink(s, origin, 70, 256, 300, 18, RED) > 50, timeout=5, what="the welcome line")
        shot = x.wait_until(lambda s: read_board(s, origin) == START and persons_turn(s, origin), timeout=15,
                            what="the board after the welcome")

        # Refused without a word: right of the board, an occupied square, a square closing nothing.
        x.click(origin[0] + 700, origin[1] + 400)
        click_square(x, origin, 3, 3)
        click_square(x, origin, 0, 0)
        used = cpu_used_over(prog.proc.pid, 1.5)
        assert used < 0.3, "waiting for a press used %.2f s of processor" % used
        assert read_board(x.screenshot(), origin) == START
        assert prog.stdout().count("\n") == len(OPENING_LINES), prog.stdout()

        board = START
        moves = 0
        while True:
            sx, sy = legal(board, "O")[0]
            click_square(x, origin, sx, sy)
            mine = play(board, "O", sx, sy)
            moves += 1
            total = 64 - "".join(mine).count(".")
            if legal(mine, "X"):
                # The computer answers, once or more while the person cannot
                # move; then the person's turn comes, or the end.
                shot = x.wait_until(lambda s: 64 - "".join(read_board(s, origin)).count(".") > total
                                    and (persons_turn(s, origin) or ink(s, origin, 578, 450, 80, 18, BLACK) > 20),
                                    timeout=60, what="the computer's move after move %d" % moves)
                board = read_board(shot, origin)
                assert "?" not in "".join(board), board
                if not legal(board, "O") and not legal(board, "X"):
                    break
                assert legal(board, "O"), board
            else:
                assert legal(mine, "O"), "the person's move must not end this game"
                x.wait_until(lambda s: read_board(s, origin) == mine, timeout=10, what="the person's move")
                board = mine
        prog.wait_output("Tape ton Prenom\nnombre de joueurs\n$", timeout=10)
        x.wait_until(lambda s: ink(s, origin, 578, 450, 80, 18, BLACK) > 20, timeout=5, what="\"C'est fini\"")
        prog.send("2\n")
        prog.wait_output("Please click to terminate Vantor", timeout=10)
        x.click(origin[0] + 300, origin[1] + 300)
        assert prog.wait_exit(timeout=10) == 0
        assert moves > 10, moves
        assert "Vantor Error" not in prog.stderr(), prog.stderr()


main_guard(test)
