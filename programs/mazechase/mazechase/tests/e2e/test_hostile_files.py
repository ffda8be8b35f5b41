"""Files in the way of the game. A plan that is a named pipe, then a folder,
then a huge sparse file: GO says why in one line and the menu answers again
at once (on the pipe it used to freeze, on the huge file to run out of
memory). Version 6's dumps where a link to the game's own plan and a folder
stand: the plan stays as it was and the next game plays on it, the
folder gives one line on standard error and the game goes on."""

import os
import re
import shutil
import tempfile
import time

from vantor_e2e import XSession, main_guard, run_dir
from mazechase_screen import Game, click, RED, BLACK


def go(x, prog, mx, my, pattern):
    """Presses GO until the console shows one more line matching pattern (on a loaded
    machine the first click can come before the menu takes input)."""
    before = len(re.findall(pattern, prog.stdout()))
    for attempt in range(4):
        click(x, mx + 50, my + 17 * 24 + 12)
        deadline = time.time() + 4
        while time.time() < deadline:
            if len(re.findall(pattern, prog.stdout())) > before:
                return
            time.sleep(0.1)
    raise AssertionError("GO gave no %r: %s" % (pattern, prog.stdout()[-300:]))


def menu_ready(x, mx, my):
    """GO! is back in black and nothing runs."""
    x.wait_until(lambda s: s.count(mx + 10, my + 413, 180, 14, RED) == 0
                 and s.count(mx + 10, my + 413, 30, 14, BLACK) > 0, what="GO! back in the menu")


def abort(x, prog, field, games):
    """Escape; a game may also have ended on its own."""
    x.focus(field)
    x.key("Escape", wid=field)
    deadline = time.time() + 15
    while time.time() < deadline:
        out = prog.stdout()
        if out.count("Aborting ...... done") + out.count("SCORE FINAL") >= games:
            return
        time.sleep(0.1)
    raise AssertionError("the game did not end: " + prog.stdout()[-300:])


def test():
    with tempfile.TemporaryDirectory() as work, XSession() as x:
        shutil.copy(os.path.join(run_dir(), "mazechase"), work)
        shutil.copytree(os.path.join(run_dir(), "data"), os.path.join(work, "data"))
        plan = os.path.join(work, "data", "plan.txt")
        with open(plan, "rb") as f:
            plan_bytes = f.read()
        os.remove(plan)
        os.mkfifo(plan)

        game = Game(x, work)
        prog, field, mx, my = game.prog, game.field, game.mx, game.my
        go(x, prog, mx, my, r"Partie impossible : le plan data/plan\.txt n'est pas un fichier ordinaire\n")
        menu_ready(x, mx, my)
        os.remove(plan)
        os.mkdir(plan)
        go(x, prog, mx, my, r"Partie impossible : le plan data/plan\.txt est un dossier, pas un fichier\n")
        menu_ready(x, mx, my)
        os.rmdir(plan)
        with open(plan, "wb") as f:
            f.truncate(200 << 30)   # sparse: no room taken on the disk
        go(x, prog, mx, my, r"Partie impossible : le plan data/plan\.txt depasse 65536 octets\n")
        menu_ready(x, mx, my)

        # The real plan back; the ghosts' dump is a link to it, the player's a folder.
        os.remove(plan)
        with open(plan, "wb") as f:
            f.write(plan_bytes)
        os.symlink("data/plan.txt", os.path.join(work, "plan.txt"))
        os.mkdir(os.path.join(work, "plan1.txt"))
        click(x, mx + 50, my + 8 * 24 + 12)    # version 6 for the player
        click(x, mx + 250, my + 8 * 24 + 12)   # and for the ghosts
        x.wait_until(lambda s: s.count(mx + 5, my + 8 * 24 + 1, 190, 22, RED) > 0
                     and s.count(mx + 205, my + 8 * 24 + 1, 190, 22, RED) > 0, what="version 6 on both sides")
        go(x, prog, mx, my, r"Nouveau tableau")
        dump = os.path.join(work, "plan.txt")
        deadline = time.time() + 20
        while os.path.islink(dump) and time.time() < deadline:
            time.sleep(0.1)
        assert not os.path.islink(dump), "no ghost dump written"
        time.sleep(1)   # many more decisions
        abort(x, prog, field, 1)
        menu_ready(x, mx, my)
        with open(plan, "rb") as f:
            assert f.read() == plan_bytes, "the game's plan was written over"
        with open(dump) as f:
            lines = f.read().split("\n")
        assert len(lines) == 17 and all(len(line.split()) == 21 for line in lines[:-1]), lines
        err = prog.wait_text(lambda err: "plan1.txt" in err, stream="stderr")
        said = [line for line in err.splitlines() if "plan1.txt" in line]
        assert len(said) == 1 and re.match(r"Impossible d'ecrire plan1\.txt : \w", said[0]), prog.stderr()
        assert os.path.isdir(os.path.join(work, "plan1.txt"))

        # The next game plays on the plan as it was.
        go(x, prog, mx, my, r"Nouveau tableau")
        time.sleep(1)
        abort(x, prog, field, 2)
        menu_ready(x, mx, my)
        assert prog.stdout().count("Partie impossible") == 3, prog.stdout()
        assert sorted(os.listdir(work)) == ["data", "mazechase", "plan.txt", "plan1.txt"], os.listdir(work)
        click(x, mx + 250, my + 17 * 24 + 12)   # QUIT!
        assert prog.wait_exit(timeout=15) == 0


if __name__ == "__main__":
    main_guard(test)
