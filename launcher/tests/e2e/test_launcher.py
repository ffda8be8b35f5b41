"""The launcher under a private X server, driven by real pointer input.

It runs from a scratch copy of the run directory that holds the launcher's
executable, links to its pictures, its command words, the placeholder and one stand-in program, so that
both paths of a command word are known: a program that exists is started, a
missing one starts the placeholder.
"""
import os
import shutil
import time

from launcher_screen import TITLE, Picture, make_scratch_run_dir
from vantor_e2e import XSession, main_guard, run_dir

def test():
    # metro2 is here (a stand-in that says where it runs); metro1 is not.
    scratch = make_scratch_run_dir(stand_ins={"metro2": 'echo "metro2 stand-in ran in $(pwd)"\n'})
    shots = os.environ.get("VANTOR_SHOTS_DIR")
    pictures = {n: Picture(os.path.join(run_dir(), "Images", n + ".png")) for n in ("intro", "menu", "p2", "quit")}
    try:
        with XSession() as x:
            # PATH without the run directory: the launcher finds its words all the same.
            env = {"PATH": "/usr/bin:/bin"}
            prog = x.start(os.path.join(scratch, "launcher"), cwd=scratch, env=env)
            win = x.wait_window(TITLE)
            ox, oy = x.canvas_origin(win)

            def shows(page, points):
                pic = pictures[page]
                return lambda shot: all(shot.pixel(ox + px, oy + py) == pic.pixel(px, py) for px, py in points)

            probe = [(5, 5), (360, 130), (100, 600), (715, 685), (300, 640)]
            x.wait_until(shows("intro", probe), what="intro page shown")

            # Hovering the intro link tints exactly its rectangle (268, 620)-(432, 655),
            # less its right column and bottom row.
            x.move(ox + 350, oy + 637)
            intro = pictures["intro"]

            def tinted(px, py, pic=intro):
                r, g, _ = pic.pixel(px, py)
                return (r, g, 255)

            shot = x.wait_until(lambda s: s.pixel(ox + 300, oy + 640) == tinted(300, 640), what="hover tint")
            for px, py, inside in [(268, 620, True), (431, 654, True), (350, 637, True), (432, 640, False),
                                   (350, 655, False), (267, 630, False), (350, 619, False)]:
                want = tinted(px, py) if inside else intro.pixel(px, py)
                assert shot.pixel(ox + px, oy + py) == want, (px, py, inside, shot.pixel(ox + px, oy + py), want)
            if shots:
                shot.save_png(os.path.join(shots, "launcher-intro-hover.png"))

            # Leaving the area redraws it plain.
            x.move(ox + 100, oy + 300)
            x.wait_until(shows("intro", [(300, 640), (431, 654)]), what="tint removed")

            # A right click acts as a left one: the menu.
            x.click(ox + 350, oy + 637, button=3)
            x.wait_until(shows("menu", [(5, 5), (150, 120), (400, 380), (700, 680)]), what="menu shown")

            # The Metro cell (column 2, row 0), then its first entry: metro1 is not here.
            x.click(ox + 465, oy + 120)
            x.wait_until(shows("p2", [(5, 5), (100, 300), (50, 460), (700, 600)]), what="page p2 shown")
            x.click(ox + 300, oy + 455)
            prog.wait_output(r"=+\nLancement de Prog-2-0\n=+\n", timeout=10)
            prog.wait_output(r"Le programme metro1 n'est pas encore construit\.", timeout=15)
            holder = x.wait_window("^metro1 : pas encore construit$")
            hx, hy = x.canvas_origin(holder)
            shot = x.wait_until(lambda s: s.count(hx + 20, hy + 20, 300, 20, (0, 0, 0)) > 50,
                                what="placeholder message drawn")
            if shots:
                shot.save_png(os.path.join(shots, "launcher-placeholder.png"))
            # The launcher waits for the program, its entry still tinted.
            assert "Arret de" not in prog.stdout()
            assert shot.pixel(ox + 300, oy + 455)[2] == 255
            x.click(hx + 100, hy + 50)
            prog.wait_output(r"=+\nArret de Prog-2-0\n=+\n", timeout=10)
            assert x.window_gone(holder)

            # The second entry's program exists: it runs in the run directory.
            x.click(ox + 300, oy + 485)
            prog.wait_output(r"Lancement de Prog-2-1\n=+\nmetro2 stand-in ran in " + scratch +
                             r"\n=+\nArret de Prog-2-1", timeout=10)
            assert prog.stderr() == "", prog.stderr()

            # Back to the menu, then QUIT: the farewell stays about 1.5 s, then exit code 0.
            x.click(ox + 100, oy + 660)
            x.wait_until(shows("menu", [(5, 5), (150, 120)]), what="menu again")
            x.click(ox + 670, oy + 24)
            clicked = time.time()
            x.wait_until(shows("quit", [(5, 5), (360, 300), (700, 680)]), timeout=5, what="farewell shown")
            code = prog.wait_exit(timeout=10)
            took = time.time() - clicked
            assert code == 0, code
            assert 1.3 <= took <= 6, took
            out = prog.stdout()
            assert out.count("Lancement de") == 2 and "QUIT" not in out, out
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


main_guard(test)
