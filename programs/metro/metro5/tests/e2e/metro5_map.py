"""Where metro5 draws the stations of a network file (1.5 x, 1.5 (700 - y),
truncated) and the slot each station takes (its rank in name order)."""

import math


def stations(path):
    """name -> (x, y) of the first record of each name."""
    places = {}
    with open(path, encoding="ascii", newline="") as f:
        for line in f.read().replace("\r", "").split("\n"):
            parts = line.split(":")
            if line.startswith("#") or len(parts) < 5 or parts[2] in places:
                continue
            places[parts[2]] = (int(parts[3]), int(parts[4]))
    return places


def pixel(place):
    return math.trunc(1.5 * place[0]), math.trunc(1.5 * (700 - place[1]))


def slots(places):
    return {name: i for i, name in enumerate(sorted(places, key=lambda n: n.encode()))}


def midpoint(a, b):
    return (a[0] + b[0]) // 2, (a[1] + b[1]) // 2
