"""metro4 on a network file of one block written again and again, as large as a
network file may be: the map and the first question come within seconds and
in little memory, and the route between the block's two stations rides its
line for 1."""

import os
import tempfile
import time

from metro4_map import midpoint, station_pixels
from vantor_e2e import XSession, main_guard, run_dir, sanitized_build

METRO4 = os.path.join(run_dir(), "metro4")
FILE_BOUND = 10000000   # the most bytes a network file may hold
BLOCK = "####\n1:Est:A:100:600:5h30:0h40\n1:Est:B:300:600:5h32:0h42\n"
YELLOW = (255, 255, 0)

# Instrumented code runs about twice as slowly and holds about twice the memory.
SECONDS = 5 * (2 if sanitized_build() else 1)
MEGABYTES = 200 * (2 if sanitized_build() else 1)


def peak_megabytes(pid):
    """The most resident memory the process has held so far."""
    with open(os.path.join("/proc", str(pid), "status")) as f:
        return int(next(line for line in f if line.startswith("VmHWM:")).split()[1]) // 1024


def test():
    with tempfile.TemporaryDirectory() as work, XSession() as x:
        path = os.path.join(work, "donnees_test2.txt")
        with open(path, "w") as f:
            f.write(BLOCK * (FILE_BOUND // len(BLOCK)))
        assert os.path.getsize(path) > FILE_BOUND - len(BLOCK)
        st = station_pixels(path)

        started = time.time()
        prog = x.start(METRO4, cwd=work)
        prog.wait_output(r"^Cliquez point de depart\n$", timeout=3 * SECONDS)
        took, peak = time.time() - started, peak_megabytes(prog.proc.pid)
        assert took < SECONDS, "first question after %.1f s" % took
        assert peak < MEGABYTES, "%d MB resident" % peak

        ox, oy = x.canvas_origin(x.wait_window("^Vantor$"))
        link = midpoint(st["A"], st["B"])
        x.wait_until(lambda s: s.count(ox + link[0] - 2, oy + link[1] - 2, 5, 5, YELLOW) > 5, what="line 1 drawn")
        x.click(ox + st["A"][0], oy + st["A"][1])
        prog.wait_output(r"Cliquez point d'arrivee \n")
        x.click(ox + st["B"][0], oy + st["B"][1])
        prog.wait_output(r"passe par 2 stations\.\n \nVous empruntez les lignes: \n1:Est\n[\s\S]*est de 1 unites\.\n")
        x.click(ox + 1100, oy + 700, button=3)
        assert prog.wait_exit(timeout=15) == 0


if __name__ == "__main__":
    main_guard(test)
