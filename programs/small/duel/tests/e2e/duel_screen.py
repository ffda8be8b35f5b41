"""Reading the duel's window, and asking the duel's own rules (the duel_oracle
helper built beside the program) what a clock seed and a click give."""
import os
import subprocess

from vantor_e2e import build_dir

WHITE, BLACK, RED, BLUE, GREEN, YELLOW = (255, 255, 255), (0, 0, 0), (255, 0, 0), (0, 0, 255), (0, 255, 0), (255, 255, 0)
LEFT, RIGHT, MIDDLE = (64, 256), (448, 256), (256, 256)


def oracle(*args):
    path = os.path.join(build_dir(), "programs", "small", "duel", "duel_oracle")
    return subprocess.run([path] + [str(a) for a in args], capture_output=True, text=True, check=True,
                          timeout=60).stdout


def layouts(seed):
    """The discs of the ten games: [[(x, y, radius) * 4] * 10]."""
    games = []
    for line in oracle("layouts", seed).splitlines():
        v = [float(t) for t in line.split()]
        games.append([tuple(v[i:i + 3]) for i in range(0, 12, 3)])
    return games


def hitting_click(seed, game, shooter):
    x, y, steps = (int(t) for t in oracle("aim", seed, game, shooter).split())
    return x, y, steps


def shot(seed, game, shooter, x, y):
    """(hit, steps) of a click."""
    words = oracle("shot", seed, game, shooter, x, y).split()
    return words[0] == "hit", int(words[1])


def discs_shown(shot_, origin, discs):
    """Whether the screen shows these discs: disc 0 yellow, the others blue at their centres."""
    ox, oy = origin
    return all(shot_.pixel(ox + int(x), oy + int(y)) == (YELLOW if k == 0 else BLUE)
               for k, (x, y, r) in enumerate(discs))


def board_shown(shot_, origin, shooter):
    """The turn's board: the shooter green, the target blue, no result text yet."""
    ox, oy = origin
    me, other = (LEFT, RIGHT) if shooter == 0 else (RIGHT, LEFT)
    return (shot_.pixel(ox + me[0], oy + me[1]) == GREEN and shot_.pixel(ox + other[0], oy + other[1]) == BLUE
            and not result_text(shot_, origin))


def result_text(shot_, origin):
    """The red pixels of the result's first letters, where they lie on the yellow middle disc.
    No trail dot comes there: the projectile bounces off that disc."""
    ox, oy = origin
    return frozenset((x, y) for y in range(256, 275) for x in range(246, 277)
                     if (x - 256) ** 2 + (y - 256) ** 2 < 22 ** 2 and shot_.pixel(ox + x, oy + y) == RED)


def middle_disc_origin(shot_, guess):
    """The screen position of drawing pixel (0, 0), found from the yellow disc of radius 25 around (256, 256)."""
    gx, gy = guess
    xs = [x for x in range(gx + 200, gx + 312) if shot_.pixel(x, gy + 256) == YELLOW]
    ys = [y for y in range(gy + 200, gy + 312) if shot_.pixel(gx + 256, y) == YELLOW]
    assert xs and ys, "no middle disc"
    return (xs[0] + xs[-1]) // 2 - 256, (ys[0] + ys[-1]) // 2 - 256


def sure_miss(seed, candidates):
    """A click that misses, and so do the clicks two pixels around it."""
    for cx, cy in candidates:
        around = [(cx + dx, cy + dy) for dx in (-2, 0, 2) for dy in (-2, 0, 2)]
        if all(not shot(seed, 0, 0, x, y)[0] for x, y in around):
            return cx, cy
    raise AssertionError("no sure miss")
