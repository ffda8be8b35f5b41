"""Where metro3 draws the stations of a network file: window column x, row 750 - y."""


def station_pixels(path):
    places = {}
    with open(path, encoding="ascii", newline="") as f:
        for line in f.read().replace("\r", "").split("\n"):
            parts = line.split(":")
            if line.startswith("#") or len(parts) < 5 or parts[2] in places:
                continue
            places[parts[2]] = (int(parts[3]), 750 - int(parts[4]))
    return places


def midpoint(a, b):
    return (a[0] + b[0]) // 2, (a[1] + b[1]) // 2
