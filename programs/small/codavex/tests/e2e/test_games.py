"""codavex under a real X server with typed keys. A first game: "r" gives one
red peg, "R" two, one BackSpace takes two away, "n" and "x" give nothing; ten
guesses lose, each row's markers are the score against the secret shown, with
" PERDU". A second game, its secret known from the clock seed, is won with
" GAGNE". Each ends on the closing click with code 0."""
import time

from vantor_e2e import XSession, main_guard, run_dir
from codavex_screen import (EMPTY, KEYS, RED, cursor, markers, result_text, row, score, secret_of, secret_shown)


def start(x):
    """Starts a game; returns the program, its window, its origin and the secrets the clock may have given."""
    started = time.time()
    p = x.start(run_dir() + "/codavex", cwd=run_dir())
    wid = x.wait_window("^Codavex$")
    shown = time.time()
    origin = x.canvas_origin(wid)
    x.wait_until(lambda s: s.pixel(origin[0] + 12, origin[1] + 348) == RED, what="the legend")
    x.focus(wid)
    secrets = {secret_of(seed) for seed in range(int(started) - 1, int(shown) + 2)}
    return p, wid, origin, secrets


def wait_row(x, origin, r, expected, place):
    """Waits for the row's pegs, with the cursor's outline on one place only."""
    return x.wait_until(lambda s: row(s, origin, r) == expected and cursor(s, origin, r) == [place],
                        timeout=5, what="row %d %r, cursor at %d" % (r, expected, place))


def finish(x, p, origin):
    p.wait_output(r"Please click to terminate Vantor\n", timeout=10)
    shot = x.wait_until(lambda s: result_text(s, origin), timeout=5, what="the result")
    x.click(origin[0] + 95, origin[1] + 300)
    assert p.wait_exit(10) == 0
    assert p.stdout() == "Please click to terminate Vantor\n", p.stdout()
    assert "Vantor" not in p.stderr(), p.stderr()
    return shot


def losing_game(x):
    p, wid, origin, secrets = start(x)
    x.key("r")
    wait_row(x, origin, 0, (0, EMPTY, EMPTY, EMPTY, EMPTY), 1)
    x.key("shift+r")  # the key code and the character both count
    wait_row(x, origin, 0, (0, 0, 0, EMPTY, EMPTY), 3)
    x.key("BackSpace")
    wait_row(x, origin, 0, (0, EMPTY, EMPTY, EMPTY, EMPTY), 1)
    x.key("n", "x")
    time.sleep(0.3)
    wait_row(x, origin, 0, (0, EMPTY, EMPTY, EMPTY, EMPTY), 1)

    # Ten guesses, none of them a secret the clock may have given.
    candidates = [(0, 1, 2, 3, 4), (5, 5, 5, 5, 5), (0, 0, 1, 1, 2), (2, 3, 4, 5, 0), (1, 1, 1, 1, 1),
                  (3, 3, 0, 0, 5), (4, 2, 4, 2, 4), (5, 4, 3, 2, 1), (0, 5, 0, 5, 0), (2, 2, 3, 3, 1),
                  (1, 0, 3, 2, 5), (4, 4, 4, 5, 5), (3, 1, 4, 1, 5)]
    guesses = [g for g in candidates if g not in secrets][:10]
    assert guesses[0][0] == 0
    x.type("".join(KEYS[c] for c in guesses[0][1:]))
    for g in guesses[1:]:
        x.type("".join(KEYS[c] for c in g))
    shot = finish(x, p, origin)
    secret = secret_shown(shot, origin)
    assert secret in secrets, (secret, secrets)
    for r, g in enumerate(guesses):
        assert row(shot, origin, r) == g, (r, row(shot, origin, r), g)
        assert markers(shot, origin, r) == score(g, secret), (r, g, secret)
    return result_text(shot, origin)


def winning_game(x):
    p, wid, origin, secrets = start(x)
    tries = sorted(secrets)
    for g in tries:  # the game ends at the right one; later keys go nowhere
        x.type("".join(KEYS[c] for c in g))
    shot = finish(x, p, origin)
    secret = secret_shown(shot, origin)
    won = tries.index(secret)
    for r, g in enumerate(tries[:won + 1]):
        assert row(shot, origin, r) == g
        assert markers(shot, origin, r) == score(g, secret)
    assert markers(shot, origin, won) == (5, 0)
    if won + 1 < 10:
        assert row(shot, origin, won + 1) == (EMPTY,) * 5
    return result_text(shot, origin)


def test():
    with XSession() as x:
        perdu = losing_game(x)
        gagne = winning_game(x)
        assert perdu and gagne and perdu != gagne


main_guard(test)
