"""Where metro2 draws the stations of a network file: window column x - 20, row 750 - y."""

import os
import shutil


def station_pixels(path):
    places = {}
    with open(path, encoding="ascii", newline="") as f:
        for line in f.read().replace("\r", "").split("\n"):
            parts = line.split(":")
            if line.startswith("#") or len(parts) < 7 or parts[2] in places:
                continue
            places[parts[2]] = (int(parts[3]) - 20, 750 - int(parts[4]))
    return places


def copy_network(run_dir, work):
    """A copy of the generated network in a working folder of the test's own."""
    path = os.path.join(work, "metrographQB.txt")
    shutil.copy(os.path.join(run_dir, "metrographQB.txt"), path)
    return path


def midpoint(a, b):
    return (a[0] + b[0]) // 2, (a[1] + b[1]) // 2
