"""Started from another folder, with the run directory not on PATH, the
launcher works from its own folder (that of its executable): it shows its own
intro page and menu, starts a program entry by its command word, and QUIT ends
it with exit code 0. The folder is an empty one, then one that holds an
unrelated Images/ of its own, as a home folder does ("~/Images" on a French
desktop): neither its pictures are shown nor its folder written to. Started
through a link to its executable placed in another folder (a ~/bin), by an
absolute or a relative path, it still works from the folder of the real
executable, not from the link's."""
import os
import shutil
import subprocess
import tempfile

from vantor_e2e import XSession, main_guard, run_dir

W, H = 720, 690
# flipora1's window, or the stand-in that says it is not built yet.
PROGRAM_WINDOW = "^(Vantor|flipora1 : pas encore construit)$"


def picture(name):
    data = subprocess.run(["convert", os.path.join(run_dir(), "Images", name + ".png"), "-depth", "8", "rgb:-"],
                          capture_output=True, check=True, timeout=20).stdout
    assert len(data) == 3 * W * H, name
    return lambda x, y: tuple(data[3 * (y * W + x):3 * (y * W + x) + 3])


def folder_with_unrelated_images():
    folder = tempfile.mkdtemp(prefix="vantor-home-")
    os.mkdir(os.path.join(folder, "Images"))
    # Same names as the launcher's pictures, other contents.
    for name, size in (("intro", "720x690"), ("menu", "1x1")):
        subprocess.run(["convert", "-size", size, "xc:red", os.path.join(folder, "Images", name + ".png")],
                       check=True, timeout=20)
    return folder


def contents(folder):
    return sorted(os.path.relpath(os.path.join(d, f), folder) for d, _, files in os.walk(folder) for f in files)


def browse_start_and_quit(x, folder, started, pictures):
    before = contents(folder)
    prog = x.start(started, cwd=folder, env={"PATH": "/usr/bin:/bin"})
    win = x.wait_window("^Info Kavo 2003/2004$")
    ox, oy = x.canvas_origin(win)

    def shows(name, points):
        pic = pictures[name]
        return lambda shot: all(shot.pixel(ox + px, oy + py) == pic(px, py) for px, py in points)

    x.wait_until(shows("intro", [(5, 5), (360, 130), (100, 600), (715, 685)]), what="its own intro page shown")
    x.click(ox + 350, oy + 637)
    x.wait_until(shows("menu", [(5, 5), (150, 120), (400, 380)]), what="its own menu shown")
    # The Flipora cell (column 1, row 0), then its first entry: flipora1.
    x.click(ox + 300, oy + 120)
    x.wait_until(shows("p1", [(5, 5), (100, 300), (700, 600)]), what="page p1 shown")
    x.click(ox + 300, oy + 455)
    prog.wait_output(r"=+\nLancement de Prog-1-0\n=+\n", timeout=10)
    started = x.wait_window(PROGRAM_WINDOW)
    x.close_box(started)
    prog.wait_output(r"=+\nArret de Prog-1-0\n=+\n", timeout=10)
    x.click(ox + 100, oy + 660)
    x.wait_until(shows("menu", [(5, 5), (150, 120)]), what="menu again")
    x.click(ox + 670, oy + 24)
    assert prog.wait_exit(timeout=10) == 0
    for trouble in ("not found", "unable to open", "too small", "launcher:"):
        assert trouble not in prog.stderr(), prog.stderr()
    assert contents(folder) == before, contents(folder)


def home_with_a_link_in_bin():
    """A home folder with its own Images/ and a bin/ that holds a link to the launcher."""
    home = folder_with_unrelated_images()
    os.mkdir(os.path.join(home, "bin"))
    shutil.copytree(os.path.join(home, "Images"), os.path.join(home, "bin", "Images"))
    os.symlink(os.path.join(run_dir(), "launcher"), os.path.join(home, "bin", "launcher"))
    return home


def test():
    pictures = {name: picture(name) for name in ("intro", "menu", "p1")}
    launcher = os.path.join(run_dir(), "launcher")
    empty, home, linked = tempfile.mkdtemp(prefix="vantor-elsewhere-"), folder_with_unrelated_images(), \
        home_with_a_link_in_bin()
    elsewhere = tempfile.mkdtemp(prefix="vantor-cwd-")
    # (working folder, path the launcher is started by)
    starts = [(empty, launcher), (home, launcher),
              (elsewhere, os.path.join(linked, "bin", "launcher")),
              (linked, os.path.join("bin", "launcher"))]
    try:
        with XSession() as x:
            for folder, started in starts:
                browse_start_and_quit(x, folder, started, pictures)
    finally:
        for folder in (empty, home, linked, elsewhere):
            shutil.rmtree(folder, ignore_errors=True)


main_guard(test)
