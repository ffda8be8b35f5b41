"""The launcher runs its command words from its folder whatever that folder's
name holds: a ':' (which splits PATH), a space, quotes and a '$' that the
command interpreter would take as its own. Started from another folder with
PATH left as a desktop has it, a program that is there starts in that folder,
and a missing one starts the placeholder, through the bundle's own command
words; nothing is printed on the error stream."""
import re
import shutil

from launcher_screen import (BACK, INTRO_LINK, METRO_CELL, QUIT, TITLE, entry, make_scratch_run_dir, pictures,
                             shows)
from vantor_e2e import XSession, main_guard

PREFIX = "vantor launcher a:b 'c' $HOME-"


def test():
    scratch = make_scratch_run_dir(prefix=PREFIX, stand_ins={"metro2": 'echo "metro2 stand-in ran in $(pwd)"\n'})
    assert ":" in scratch and " " in scratch
    pics = pictures("intro", "menu", "p2")
    try:
        with XSession() as x:
            prog = x.start(scratch + "/launcher", cwd="/tmp", env={"PATH": "/usr/bin:/bin"})
            origin = x.canvas_origin(x.wait_window(TITLE))

            def click(point):
                x.click(origin[0] + point[0], origin[1] + point[1])

            x.wait_until(shows(pics["intro"], origin, [(5, 5), (360, 130)]), what="intro page shown")
            click(INTRO_LINK)
            x.wait_until(shows(pics["menu"], origin, [(5, 5), (150, 120)]), what="menu shown")
            click(METRO_CELL)
            x.wait_until(shows(pics["p2"], origin, [(5, 5), (100, 300)]), what="page p2 shown")

            click(entry(1))
            prog.wait_output(r"Lancement de Prog-2-1\n=+\nmetro2 stand-in ran in " + re.escape(scratch) +
                             r"\n=+\nArret de Prog-2-1", timeout=10)

            # metro1 is not there: the command word starts the placeholder, which waits for a click.
            click(entry(0))
            holder = x.wait_window("^metro1 : pas encore construit$")
            hx, hy = x.canvas_origin(holder)
            x.click(hx + 100, hy + 50)
            prog.wait_output(r"Lancement de Prog-2-0\n=+\nLe programme metro1 n'est pas encore construit\.\n[^=]*"
                             r"=+\nArret de Prog-2-0", timeout=15)

            click(BACK)
            x.wait_until(shows(pics["menu"], origin, [(5, 5), (150, 120)]), what="menu again")
            click(QUIT)
            assert prog.wait_exit(timeout=10) == 0
            assert prog.stderr() == "", prog.stderr()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


main_guard(test)
