"""What the launcher's end-to-end tests share: its window, its pictures, the
places of the areas they click, and a scratch run directory of its own."""
import os
import shutil
import subprocess
import tempfile

from vantor_e2e import run_dir

TITLE = "^Info Kavo 2003/2004$"
W, H = 720, 690

# Places inside areas, in page-picture pixels.
INTRO_LINK = (350, 637)
QUIT = (670, 24)
BACK = (100, 660)
FLIPORA_CELL, METRO_CELL = (300, 120), (465, 120)   # menu cells p1 and p2


def entry(j):
    """A point inside entry j of pages p0 .. p7."""
    return (300, 455 + 30 * j)


class Picture:
    def __init__(self, path):
        data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True,
                              timeout=20).stdout
        assert len(data) == 3 * W * H, path
        self.data = data

    def pixel(self, x, y):
        i = 3 * (y * W + x)
        return tuple(self.data[i:i + 3])


def pictures(*names):
    return {n: Picture(os.path.join(run_dir(), "Images", n + ".png")) for n in names}


def shows(picture, origin, points):
    """A screenshot test: the window at origin shows these points of the picture."""
    ox, oy = origin
    return lambda shot: all(shot.pixel(ox + px, oy + py) == picture.pixel(px, py) for px, py in points)


def put_own_launcher(folder):
    """The launcher runs from the folder of its real file, so a folder gets a
    file of its own: a hard link, or a copy across file systems."""
    try:
        os.link(os.path.join(run_dir(), "launcher"), os.path.join(folder, "launcher"))
    except OSError:
        shutil.copy2(os.path.join(run_dir(), "launcher"), os.path.join(folder, "launcher"))


def make_scratch_run_dir(prefix="vantor-launcher-", stand_ins=None):
    """A scratch run directory: the launcher's own file, links to its pictures,
    its command words and the placeholder, and stand-in programs, given as
    {name: shell script body}."""
    src = run_dir()
    scratch = tempfile.mkdtemp(prefix=prefix)
    for name in os.listdir(src):
        if name.startswith("Prog-") or name in ("placeholder", "Images"):
            os.symlink(os.path.join(src, name), os.path.join(scratch, name))
    put_own_launcher(scratch)
    for name, body in (stand_ins or {}).items():
        with open(os.path.join(scratch, name), "w") as f:
            f.write("#!/bin/sh\n" + body)
        os.chmod(os.path.join(scratch, name), 0o755)
    return scratch
