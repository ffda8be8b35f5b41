"""Draws the turtle's picture, a turtle seen from above with its head up, as a
64 x 64 PNG file.

The background is white: the picture is put in xor mode, where white changes
nothing, so only the turtle shows on the drawing and no box around it.

Usage: make_turtle_picture.py OUTPUT.png
"""
import os
import struct
import sys
import zlib

SIZE = 64
WHITE = (255, 255, 255)
SHELL_EDGE = (0, 90, 0)
SHELL = (30, 140, 40)
SHELL_PLATE = (120, 190, 70)
SKIN = (150, 110, 40)
EYE = (0, 0, 0)


def inside_ellipse(u, v, cu, cv, ru, rv):
    return ((u - cu) / ru) ** 2 + ((v - cv) / rv) ** 2 <= 1.0


def colour_at(u, v):
    """Colour of the point u to the right of the middle and v up from it."""
    if inside_ellipse(u, v, 0.0, -1.0, 13.0, 16.0):
        if inside_ellipse(u, v, 0.0, -1.0, 5.0, 6.0):
            return SHELL_PLATE
        if inside_ellipse(u, v, 0.0, -1.0, 11.0, 14.0):
            if abs(u) < 1.0 or abs(v + 1.0) < 1.0:  # seams between the plates
                return SHELL_EDGE
            return SHELL
        return SHELL_EDGE
    if inside_ellipse(u, v, -2.5, 21.0, 1.5, 1.5) or inside_ellipse(u, v, 2.5, 21.0, 1.5, 1.5):
        return EYE
    if inside_ellipse(u, v, 0.0, 19.0, 5.0, 6.0):  # head
        return SKIN
    for leg_u in (12.0, -12.0):
        for leg_v in (9.0, -11.0):
            if inside_ellipse(u, v, leg_u, leg_v, 4.0, 3.5):
                return SKIN
    if inside_ellipse(u, v, 0.0, -19.0, 2.0, 4.0):  # tail
        return SKIN
    return WHITE


def picture():
    half = SIZE / 2.0
    rows = []
    for row in range(SIZE):
        rows.append([colour_at(col + 0.5 - half, half - (row + 0.5)) for col in range(SIZE)])
    return rows


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = bytearray()
    for pixels in rows:
        raw.append(0)  # no filter
        for pixel in pixels:
            raw += bytes(pixel)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)  # 8-bit RGB
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) \
        + chunk(b"IEND", b"")
    out_dir = os.path.dirname(path)
    if out_dir:
        os.makedirs(out_dir, exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    write_png(sys.argv[1], picture())


if __name__ == "__main__":
    main()
