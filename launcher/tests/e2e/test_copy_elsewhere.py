"""A copy or a hard link of the launcher's executable in a folder of its own
runs from that folder, which holds neither the pictures nor the command words:
it says so in one line that names the folder, instead of a line per picture,
and goes on as with missing pictures: plain pages whose areas still tint and
lead on, entries that name their missing command word in a line of the
launcher's own and start nothing, and QUIT ending it with exit code 0."""
import os
import re
import shutil
import tempfile

from launcher_screen import BACK, FLIPORA_CELL, INTRO_LINK, QUIT, TITLE, entry
from vantor_e2e import XSession, build_dir, main_guard, run_dir

PLAIN = (208, 208, 208)
TINTED = (208, 208, 255)


def copy_in(folder):
    shutil.copy2(os.path.join(run_dir(), "launcher"), os.path.join(folder, "launcher"))
    return True


def hard_link_in(folder):
    try:
        os.link(os.path.join(run_dir(), "launcher"), os.path.join(folder, "launcher"))
        return True
    except OSError:
        return False


def run_alone(x, folder, cwd):
    prog = x.start(os.path.join(folder, "launcher"), cwd=cwd, env={"PATH": "/usr/bin:/bin"})
    ox, oy = x.canvas_origin(x.wait_window(TITLE))

    def at(point, colour):
        return lambda shot: shot.pixel(ox + point[0], oy + point[1]) == colour

    def click(point):
        x.click(ox + point[0], oy + point[1])

    line = ("launcher: found neither its pictures (Images/*.png) nor its command words (Prog-*) in %s; "
            "the pages are shown without pictures\n" % os.path.realpath(folder))
    prog.wait_output(re.escape(line), stream="stderr", timeout=10)
    x.wait_until(at((5, 5), PLAIN), what="a plain page")
    assert prog.stderr() == line, prog.stderr()

    # The intro's link still tints and leads to the menu, whose QUIT tints where the intro has no area.
    x.move(ox + QUIT[0], oy + QUIT[1])
    x.move(ox + INTRO_LINK[0], oy + INTRO_LINK[1])
    x.wait_until(at(INTRO_LINK, TINTED), what="intro link tinted")
    click(INTRO_LINK)
    x.wait_until(at(INTRO_LINK, PLAIN), what="menu shown untinted")
    x.move(ox + QUIT[0], oy + QUIT[1])
    x.wait_until(at(QUIT, TINTED), what="QUIT tinted on the menu")

    click(FLIPORA_CELL)
    x.move(ox + entry(0)[0], oy + entry(0)[1])
    x.wait_until(at(entry(0), TINTED), what="entry tinted on p1")
    click(entry(0))
    prog.wait_output(r"Lancement de Prog-1-0\n=+\n=+\nArret de Prog-1-0\n", timeout=10)
    missing = "launcher: found no command word Prog-1-0 in %s; nothing is started\n" % os.path.realpath(folder)
    prog.wait_output(re.escape(missing), stream="stderr", timeout=5)
    click(BACK)
    click(QUIT)
    assert prog.wait_exit(timeout=10) == 0
    assert prog.stderr() == line + missing, prog.stderr()


def test():
    # A copy in /tmp, started from its own folder; a hard link beside the build's
    # run directory (the same file system), started from elsewhere.
    copied = tempfile.mkdtemp(prefix="vantor-copy-")
    linked = tempfile.mkdtemp(prefix="vantor-hard-link-", dir=build_dir())
    try:
        with XSession() as x:
            for put, folder, cwd in ((copy_in, copied, copied), (hard_link_in, linked, "/")):
                if put(folder):
                    run_alone(x, folder, cwd)
                else:
                    print("no hard link across file systems here; that case is skipped")
    finally:
        for folder in (copied, linked):
            shutil.rmtree(folder, ignore_errors=True)


main_guard(test)
