"""Started from a folder that has no Images/, the launcher finds its run
directory (the folder of its executable): it shows its intro page and its menu,
and QUIT ends it with exit code 0."""
import os
import shutil
import subprocess
import tempfile

from vantor_e2e import XSession, main_guard, run_dir

W, H = 720, 690


def picture(name):
    data = subprocess.run(["convert", os.path.join(run_dir(), "Images", name + ".png"), "-depth", "8", "rgb:-"],
                          capture_output=True, check=True, timeout=20).stdout
    assert len(data) == 3 * W * H, name
    return lambda x, y: tuple(data[3 * (y * W + x):3 * (y * W + x) + 3])


def test():
    elsewhere = tempfile.mkdtemp(prefix="vantor-elsewhere-")
    intro, menu = picture("intro"), picture("menu")
    try:
        with XSession() as x:
            prog = x.start(os.path.join(run_dir(), "launcher"), cwd=elsewhere)
            win = x.wait_window("^Info Kavo 2003/2004$")
            ox, oy = x.canvas_origin(win)

            def shows(pic, points):
                return lambda shot: all(shot.pixel(ox + px, oy + py) == pic(px, py) for px, py in points)

            x.wait_until(shows(intro, [(5, 5), (360, 130), (100, 600), (715, 685)]), what="intro page shown")
            x.click(ox + 350, oy + 637)
            x.wait_until(shows(menu, [(5, 5), (150, 120), (400, 380)]), what="menu shown")
            x.click(ox + 670, oy + 24)
            assert prog.wait_exit(timeout=10) == 0
            assert os.listdir(elsewhere) == [], os.listdir(elsewhere)
    finally:
        shutil.rmtree(elsewhere, ignore_errors=True)


main_guard(test)
