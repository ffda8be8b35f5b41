"""tumblok1 played to its end: the well fills with magenta, the window thanks
the player and rates the score, a game good enough for the podium asks for a
name on the console, the podium is printed and "hiscore.txt" holds it."""
import os
import re
import tempfile

from vantor_e2e import XSession, main_guard
from tumblok_screen import BLUE, MAGENTA, WHITE, cell_pixel, end_with_click, play_to_the_end, well_cells

PODIUM_LINE = r"{title}{name}  Score:(\d+)   Niveau:(\d+)   Lignes:(\d+)\n"


def blue_pixels(shot, origin, top):
    """Blue pixels of a text line drawn at (23, top) over the well."""
    ox, oy = origin
    return shot.count(ox + 23, oy + top, 197, 18, BLUE)


def check_farewell_screen(x, origin):
    # The verdict is the last thing drawn.
    shot = x.wait_until(lambda s: s.pixel(*cell_pixel(origin, 1, 20)) == MAGENTA
                        and blue_pixels(s, origin, 180) > 50, timeout=10, what="the well filled and rated")
    cells = well_cells(shot, origin)
    # The fill covers the whole play area; only the two lines of text are drawn on it.
    assert all(cells[(cx, cy)] == MAGENTA for cx in range(1, 11) for cy in (1, 5, 10, 15, 18, 20))
    ox, oy = origin
    assert shot.pixel(ox + 10, oy + 300) == BLUE and shot.pixel(ox + 230, oy + 300) == BLUE  # the walls
    assert blue_pixels(shot, origin, 140) > 50, "no thanks at (23, 140)"
    return shot


def read(path):
    with open(path, "rb") as f:
        return f.read().decode()


def entering_second_place(x):
    """A file with odd spacing; the game beats the second place; the name typed
    has two words and only the first is kept."""
    with tempfile.TemporaryDirectory() as cwd:
        with open(os.path.join(cwd, "hiscore.txt"), "w") as f:
            f.write("900  5 50 Alice\n15 2 8 Bob\n5 0 1 Carl\n")
        # Ten pre-filled rows at level 10: every piece lands at once, two pieces (20 points) at least.
        prog, wid, origin = play_to_the_end(x, cwd, "10\n10\n")
        prog.wait_output(r"Felicitations, vous etes dans le Top 3! Entrez votre nom.\n", timeout=90)
        shot = check_farewell_screen(x, origin)
        # The preview and the counters are still there beside the well.
        ox, oy = origin
        assert shot.count(ox + 300, oy + 60, 80, 80, WHITE) < 80 * 80
        assert "Félicitations" not in prog.stdout()
        prog.send("Zoe Extra\n")
        m = prog.wait_output("Podium des hiscores:\n"
                             + PODIUM_LINE.format(title="Tumblok d'Or:      ", name="Alice")
                             + PODIUM_LINE.format(title="Tumblok d'Argent:  ", name="Zoe")
                             + PODIUM_LINE.format(title="Tumblok de Bronze: ", name="Bob"))
        assert m.groups()[:3] == ("900", "5", "50") and m.groups()[6:] == ("15", "2", "8"), m.groups()
        score, level, rows = m.groups()[3:6]
        assert int(score) > 15 and level == "10", m.groups()
        end_with_click(x, prog, origin)
        assert read(os.path.join(cwd, "hiscore.txt")) == "900 5 50 Alice %s 10 %s Zoe 15 2 8 Bob" % (score, rows)
        assert sorted(os.listdir(cwd)) == ["hiscore.txt"]


def first_game_without_a_file(x):
    """No file yet; a start answer that is not a number takes the default 0;
    the console closes before the name is asked: a placeholder takes its place."""
    with tempfile.TemporaryDirectory() as cwd:
        prog, wid, origin = play_to_the_end(x, cwd, "deux\n10\n", close_input=True)
        shot = x.screenshot()
        settled = [pos for pos, c in well_cells(shot, origin).items() if c == BLUE]
        assert settled == [], "rows were pre-filled: %r" % settled
        prog.wait_output(r"Félicitations, vous êtes dans le Top 3! Entrez votre nom.\n", timeout=120)
        check_farewell_screen(x, origin)
        m = prog.wait_output("Podium des hiscores:\n"
                             + PODIUM_LINE.format(title="Tumblok d'Or:      ", name="Anonyme")
                             + PODIUM_LINE.format(title="Tumblok d'Argent:  ", name="-")
                             + PODIUM_LINE.format(title="Tumblok de Bronze: ", name="-"))
        score, level, rows = m.groups()[:3]
        assert level == "10" and m.groups()[3:] == ("0",) * 6, m.groups()
        end_with_click(x, prog, origin)
        assert read(os.path.join(cwd, "hiscore.txt")) == "%s 10 %s Anonyme 0 0 0 - 0 0 0 -" % (score, rows)
        assert re.search(r"\d+", score)


def test():
    with XSession() as x:
        entering_second_place(x)
    with XSession() as x:
        first_game_without_a_file(x)


main_guard(test)
