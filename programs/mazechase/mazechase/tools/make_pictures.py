"""Draws the maze game's eleven 24 x 24 cell pictures as 24-bit BMP files with the 54-byte header.

Usage: make_pictures.py OUTPUT_DIR

Corridors are black, walls blue, pellets small and vitamins large pale discs,
the door a pink bar, the house dark grey. The player is a yellow disc with a
mouth (orange while newly arrived and immune, white-rimmed under a vitamin);
ghosts are red, or pale blue while a vitamin makes them edible. The centre
pixel of every picture has a colour of its own, so tests can tell them apart
on the screen.
"""

import os
import struct
import sys

SIZE = 24
CORRIDOR = (0, 0, 0)
WALL, WALL_EDGE = (33, 33, 222), (90, 90, 255)
PELLET = (255, 200, 150)
VITAMIN = (255, 150, 200)
DOOR = (255, 184, 222)
HOUSE = (48, 48, 48)
PLAYER = (255, 255, 0)
PLAYER_START = (255, 140, 0)
PLAYER_VITAMIN = (255, 255, 128)
GHOST = (255, 0, 0)
GHOST_VITAMIN = (100, 160, 255)
EYE, PUPIL = (255, 255, 255), (0, 0, 80)


def blank(colour):
    return [[colour] * SIZE for _ in range(SIZE)]


def disc(picture, cx, cy, r, colour):
    for y in range(SIZE):
        for x in range(SIZE):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                picture[y][x] = colour


def wall():
    p = blank(WALL)
    for i in range(SIZE):
        p[0][i] = p[SIZE - 1][i] = p[i][0] = p[i][SIZE - 1] = WALL_EDGE
    return p


def door():
    p = blank(CORRIDOR)
    for y in range(10, 14):
        for x in range(SIZE):
            p[y][x] = DOOR
    return p


def player(body, rim=None):
    p = blank(CORRIDOR)
    if rim:
        disc(p, 11.5, 11.5, 11, rim)
    disc(p, 11.5, 11.5, 10 if rim else 11, body)
    # The mouth: a wedge opening to the right, leaving the centre pixel filled.
    for y in range(SIZE):
        for x in range(14, SIZE):
            if abs(y - 11.5) < (x - 12) * 0.6:
                p[y][x] = CORRIDOR
    return p


def ghost(body):
    p = blank(CORRIDOR)
    disc(p, 11.5, 10, 9, body)
    for y in range(10, 22):
        for x in range(3, 21):
            p[y][x] = body
    for x in range(3, 21):   # a ragged hem
        if (x // 3) % 2:
            p[21][x] = CORRIDOR
    for cx in (8, 15):
        disc(p, cx, 9, 2.5, EYE)
        p[9][cx] = PUPIL
    return p


PICTURES = {
    "gobbix_normal.bmp": player(PLAYER),
    "gobbix_debut.bmp": player(PLAYER_START),
    "gobbix_vitamine.bmp": player(PLAYER_VITAMIN, rim=EYE),
    "fantome_normal.bmp": ghost(GHOST),
    "fantome_vitamine.bmp": ghost(GHOST_VITAMIN),
    "rien.bmp": blank(CORRIDOR),
    "mur.bmp": wall(),
    "porte.bmp": door(),
    "maison.bmp": blank(HOUSE),
}
PICTURES["gomme.bmp"] = blank(CORRIDOR)
disc(PICTURES["gomme.bmp"], 11.5, 11.5, 2.5, PELLET)
PICTURES["vitamine.bmp"] = blank(CORRIDOR)
disc(PICTURES["vitamine.bmp"], 11.5, 11.5, 6, VITAMIN)


def write_bmp(path, picture):
    """A 24-bit BMP with the 54-byte header, rows bottom-up, padded to 4 bytes."""
    row_size = (3 * SIZE + 3) // 4 * 4
    data = bytearray()
    for row in reversed(picture):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        data += line + bytes(row_size - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, picture in PICTURES.items():
        write_bmp(os.path.join(out, name), picture)


if __name__ == "__main__":
    main()
