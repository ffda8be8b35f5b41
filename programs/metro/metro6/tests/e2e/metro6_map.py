"""Where metro6 draws the stations of a network file: 1.5 x, 1.5 (700 - y), truncated."""

import math


def station_pixels(path):
    places = {}
    with open(path, encoding="ascii", newline="") as f:
        for line in f.read().replace("\r", "").split("\n"):
            parts = line.split(":")
            if line.startswith("#") or len(parts) < 5 or parts[2] in places:
                continue
            places[parts[2]] = (math.trunc(1.5 * int(parts[3])), math.trunc(1.5 * (700 - int(parts[4]))))
    return places


def midpoint(a, b):
    return (a[0] + b[0]) // 2, (a[1] + b[1]) // 2
