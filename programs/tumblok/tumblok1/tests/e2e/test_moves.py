"""tumblok1 under real keys: the game starts after the console answers, each
arrow press moves or turns the falling piece exactly one step, the piece
settles in blue, the previewed piece comes next, and the close box ends it.
An input that never ends a line (/dev/zero) starts the game with the default
answers at once, in bounded memory."""
import os
import tempfile
import time

from vantor_e2e import XSession, run_dir, main_guard
from tumblok_screen import BLUE, WHITE, falling_piece, placements, preview_colour, well_cells


def wait_piece(x, origin, what, timeout=10):
    """Screenshots until one falling piece shows; returns (shot, colour, cells)."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        shot = x.screenshot()
        found = falling_piece(shot, origin)
        if found and placements(*found):
            return shot, found[0], found[1]
        time.sleep(0.05)
    raise AssertionError("no falling piece (%s)" % what)


def just_fallen(x, origin, what):
    """Waits until the piece has just fallen a row by itself and returns its
    cells then: at level 0 the next row is 0.55 s away, so what the screen
    shows in the next few tenths of a second is the keys' doing alone."""
    _, _, cells = wait_piece(x, origin, what)
    deadline = time.time() + 3
    while time.time() < deadline:
        found = falling_piece(x.screenshot(), origin)
        if found and found[1] == {(cx, cy - 1) for (cx, cy) in cells}:
            return found
        if found:
            cells = found[1]
    raise AssertionError("the piece did not fall by itself (%s)" % what)


def resident_megabytes(pid):
    with open(os.path.join("/proc", str(pid), "status")) as f:
        return int(next(line for line in f if line.startswith("VmRSS:")).split()[1]) // 1024


def endless_input_starts_the_game_with_defaults():
    with tempfile.TemporaryDirectory() as cwd, XSession() as x:
        prog = x.start("/bin/sh", "-c", 'exec "$0" < /dev/zero', run_dir() + "/tumblok1", cwd=cwd)
        wid = x.wait_window("^Vantor$", timeout=20)
        origin = x.canvas_origin(wid)
        shot, _, _ = wait_piece(x, origin, "at the start")
        settled = [pos for pos, c in well_cells(shot, origin).items() if c == BLUE]
        assert settled == [], "rows were pre-filled: %r" % settled
        time.sleep(1)
        assert resident_megabytes(prog.proc.pid) < 1024, "the endless input is being stored"
        x.close_box(wid)
        assert prog.wait_exit(timeout=10) == 0


def test():
    endless_input_starts_the_game_with_defaults()
    with tempfile.TemporaryDirectory() as cwd, XSession() as x:
        prog = x.start(run_dir() + "/tumblok1", cwd=cwd, stdin="")
        prog.wait_output(r"Bonjour, bienvenue a Tumblok!\n"
                         r"Choisissez le nombre de lignes avec lesquelles vous voulez commencer \(0-10\)\n"
                         r"\(par defaut vous commencerez avec aucune ligne\)\n")
        time.sleep(0.5)
        assert not x.xdotool("search", "--onlyvisible", "--name", "^Vantor$"), "window before the answers"
        prog.send("0\n")
        prog.wait_output(r"Choisissez le niveau \(0-9\)\n\(par defaut vous commencerez avec niveau 0\)\n")
        prog.send("0\n")
        wid = x.wait_window("^Vantor$")
        origin = x.canvas_origin(wid)
        x.focus(wid)

        # The first piece appears at its spawn place (box column 4, rows 17..20)
        # in an empty well.
        shot, colour, cells = wait_piece(x, origin, "at the start")
        assert any(bx == 4 and by in (16, 17) for (_, _, bx, by) in placements(colour, cells))
        assert all(c == WHITE for pos, c in well_cells(shot, origin).items() if pos not in cells)

        def check(key, times, turns, dx, dy):
            """`times` presses of key move the box by (dx, dy) and turn it `turns` quarters clockwise."""
            start = placements(*just_fallen(x, origin, key))
            x.key(*([key] * times), wid=wid, delay_ms=20)
            time.sleep(0.1)  # one key is taken per 10 ms tick
            _, col, now = wait_piece(x, origin, key)
            after = placements(col, now)
            assert col == colour
            assert any(a == (k, (t + turns) % 4, bx + dx, by + dy) for (k, t, bx, by) in start for a in after), \
                (key, start, after)

        check("Left", 3, 0, -3, 0)
        check("Right", 5, 0, 5, 0)
        check("Up", 1, 1, 0, 0)
        check("Up", 1, 1, 0, 0)
        check("Down", 4, 0, 0, -4)

        # Pressed down to the floor, it settles in blue and the previewed piece follows.
        next_colour = preview_colour(x.screenshot(), origin)
        assert next_colour not in (None, WHITE)
        x.key(*(["Down"] * 20), wid=wid, delay_ms=15)

        def settled(s):
            return sum(1 for c in well_cells(s, origin).values() if c == BLUE) == 4
        x.wait_until(settled, timeout=10, what="four settled blue cells")
        _, colour_now, now = wait_piece(x, origin, "the next piece")
        assert colour_now == next_colour, (colour_now, next_colour)
        # Unturned, in the spawn column (the last queued downs may have moved it down).
        assert any(t == 0 and bx == 4 for (_, t, bx, _) in placements(colour_now, now))

        x.close_box(wid)
        assert prog.wait_exit(timeout=10) == 0
        assert "Dying...." in prog.stderr()


main_guard(test)
