"""The result line shows the result alone, also after a pass line.

Two games that white wins by taking every disc: one where no side is ever
without a square, and one where "Les blancs passent !" is written during the
game. The pass line stays in place while the game goes on; at the end the
result line's place holds, pixel for pixel, what the first game shows there:
"Les blancs ont gagné !" with nothing of the pass line left around it."""
from flipora1_screen import RED, Model, XSession, click_square, ink, start_flipora1, wait_screen
from vantor_e2e import main_guard

# Moves as column letter (a..h, x 0..7) and row digit (1..8, y 0..7).
WITHOUT_PASS = "c5 c6 c7 c4 e3 d3 c3 b7 a8"
# After white's b4 black has a square and white none: the pass line appears,
# then black's b3 and white's a2 end the game.
WITH_PASS = "c5 c4 f3 e6 e7 c6 b7 d6 b4 b3 a2"
PASS_AFTER = 9

# The panel below the counts: the pass lines and the result, with room around them.
LINE_BAND = (482, 330, 730 - 482, 70)


def squares(moves):
    return [(ord(m[0]) - ord("a"), int(m[1]) - 1) for m in moves.split()]


def band(shot, origin):
    left, top, w, h = LINE_BAND
    return shot.region(origin[0] + left, origin[1] + top, w, h)


def play(x, origin, moves, after_move):
    """Plays the moves by clicks, each side in its turn, to the end of the game."""
    model = Model()
    mover = "O"
    for n, (sx, sy) in enumerate(squares(moves), 1):
        assert (sx, sy) in model.legal(mover), (mover, sx, sy)
        click_square(x, origin, sx, sy)
        model.play(mover, sx, sy)
        other = "X" if mover == "O" else "O"
        mover = other if model.legal(other) else mover if model.legal(mover) else None
        after_move(n, wait_screen(x, origin, model.expected_screen(mover)), model)
    assert mover is None and model.count("X") == 0, model.discs()


def test():
    with XSession() as x:
        # The result alone.
        prog, wid, origin = start_flipora1(x)
        play(x, origin, WITHOUT_PASS, lambda n, shot, model: None)
        shot = x.wait_until(lambda s: ink(s, origin, 520, 350, 200, 18, RED) > 30, timeout=5, what="the result")
        clean = band(shot, origin)
        x.close_box(wid)
        assert prog.wait_exit(timeout=10) == 0

        # The same result after a pass line.
        prog, wid, origin = start_flipora1(x)
        seen = {}

        def watch_pass_line(n, shot, model):
            if n == PASS_AFTER:
                assert not model.legal("O") and model.legal("X"), model.discs()
                shot = x.wait_until(lambda s: ink(s, origin, 520, 350, 200, 18, RED) > 30, timeout=5,
                                    what="the pass line")
                seen["pass"] = band(shot, origin)
            elif "pass" in seen and n < len(squares(WITH_PASS)):
                assert band(shot, origin) == seen["pass"], "the pass line changed during the game"

        play(x, origin, WITH_PASS, watch_pass_line)
        assert "pass" in seen and seen["pass"] != clean
        try:
            x.wait_until(lambda s: band(s, origin) == clean, timeout=5, what="the result line alone")
        except AssertionError:
            after = band(x.screenshot(), origin)
            differing = sum(1 for a, b in zip(sum(after, []), sum(clean, [])) if a != b)
            raise AssertionError("%d pixels of the result line differ from the result alone" % differing)
        x.close_box(wid)
        assert prog.wait_exit(timeout=10) == 0


main_guard(test)
