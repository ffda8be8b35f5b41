"""Input made on the launcher while a program it started runs waits in the
queue and is handled when that program ends: a click on another entry starts
that program then, and the tint follows where the pointer went meanwhile."""
import os
import shutil
import time

from launcher_screen import (BACK, FLIPORA_CELL, INTRO_LINK, QUIT, TITLE, entry, make_scratch_run_dir, pictures,
                             shows)
from vantor_e2e import XSession, main_guard

# flipora1 runs until the test lets it end (or 60 s pass); flipora5 ends at once.
STAND_INS = {
    "flipora1": 'echo "flipora1 stand-in runs"\n'
                'n=0; while [ ! -e release ] && [ $n -lt 1200 ]; do sleep 0.05; n=$((n + 1)); done\n'
                'echo "flipora1 stand-in ends"\n',
    "flipora5": 'echo "flipora5 stand-in ran"\n',
}
OFF_AREAS = (600, 300)


def test():
    scratch = make_scratch_run_dir(stand_ins=STAND_INS)
    pics = pictures("intro", "menu", "p1")
    p1 = pics["p1"]
    try:
        with XSession() as x:
            prog = x.start(os.path.join(scratch, "launcher"), cwd=scratch, env={"PATH": "/usr/bin:/bin"})
            origin = x.canvas_origin(x.wait_window(TITLE))

            def click(point):
                x.click(origin[0] + point[0], origin[1] + point[1])

            def tinted(point):
                r, g, _ = p1.pixel(*point)
                return lambda shot: shot.pixel(origin[0] + point[0], origin[1] + point[1]) == (r, g, 255)

            x.wait_until(shows(pics["intro"], origin, [(5, 5), (360, 130)]), what="intro page shown")
            click(INTRO_LINK)
            x.wait_until(shows(pics["menu"], origin, [(5, 5), (150, 120)]), what="menu shown")
            click(FLIPORA_CELL)
            x.wait_until(shows(p1, origin, [(5, 5), (100, 300)]), what="page p1 shown")

            click(entry(0))
            prog.wait_output(r"Lancement de Prog-1-0\n=+\nflipora1 stand-in runs\n", timeout=10)
            x.wait_until(tinted(entry(0)), what="entry 0 tinted while flipora1 runs")
            # While it runs: a click on flipora5's entry, then the pointer off every area.
            click(entry(4))
            x.move(origin[0] + OFF_AREAS[0], origin[1] + OFF_AREAS[1])
            time.sleep(0.5)
            assert "Arret de" not in prog.stdout()
            open(os.path.join(scratch, "release"), "w").close()

            # The click waited in the queue: flipora5 starts as soon as flipora1 ends,
            # and the pointer's moves are taken too.
            prog.wait_output(r"flipora1 stand-in ends\n=+\nArret de Prog-1-0\n=+\n=+\nLancement de Prog-1-4\n=+\n"
                             r"flipora5 stand-in ran\n=+\nArret de Prog-1-4\n", timeout=10)
            x.wait_until(shows(p1, origin, [entry(0), entry(4), (5, 5), (100, 300), BACK]), what="p1, untinted")

            click(BACK)
            x.wait_until(shows(pics["menu"], origin, [(5, 5), (150, 120)]), what="menu again")
            click(QUIT)
            assert prog.wait_exit(timeout=10) == 0
            out = prog.stdout()
            assert out.count("Lancement de") == 2 and out.count("flipora5 stand-in ran") == 1, out
            assert prog.stderr() == "", prog.stderr()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


main_guard(test)
