"""Draws the turtle's 36 heading pictures, seen from above, as 24-bit BMP files.

Picture i shows the turtle heading 10*i degrees: 0 points right, angles grow
clockwise on the screen. The background is white so that, drawn in xor mode on
the white canvas, only the turtle shows and no box around it.

Usage: make_heading_pictures.py OUTPUT_DIR
"""
import math
import os
import struct
import sys

SIZE = 25  # odd, so that the turtle has a middle pixel
WHITE = (255, 255, 255)
SHELL_EDGE = (0, 90, 0)
SHELL = (30, 140, 40)
SHELL_PLATE = (120, 190, 70)
SKIN = (150, 110, 40)
EYE = (0, 0, 0)


def inside_ellipse(u, v, cu, cv, ru, rv):
    return ((u - cu) / ru) ** 2 + ((v - cv) / rv) ** 2 <= 1.0


def colour_at(u, v):
    """Colour of the point (u forward, v to the turtle's right) of a turtle heading right."""
    if inside_ellipse(u, v, 0.0, 0.0, 7.5, 6.0):
        if inside_ellipse(u, v, 0.0, 0.0, 3.0, 2.5):
            return SHELL_PLATE
        if inside_ellipse(u, v, 0.0, 0.0, 6.3, 4.8):
            # Plates around the middle one, split by four seams.
            if abs(u) < 0.6 or abs(v) < 0.6:
                return SHELL_EDGE
            return SHELL
        return SHELL_EDGE
    if inside_ellipse(u, v, 9.6, 1.1, 0.9, 0.9) or inside_ellipse(u, v, 9.6, -1.1, 0.9, 0.9):
        return EYE
    if inside_ellipse(u, v, 8.9, 0.0, 3.0, 2.6):  # head
        return SKIN
    for leg_u in (4.5, -4.5):
        for leg_v in (6.0, -6.0):
            if inside_ellipse(u, v, leg_u + (1.0 if leg_u > 0 else -1.0), leg_v, 2.0, 1.8):
                return SKIN
    if inside_ellipse(u, v, -8.8, 0.0, 2.0, 1.0):  # tail
        return SKIN
    return WHITE


def picture(degrees):
    a = math.radians(degrees)
    ca, sa = math.cos(a), math.sin(a)
    half = SIZE / 2.0
    rows = []
    for row in range(SIZE):
        pixels = []
        for col in range(SIZE):
            dx, dy = col + 0.5 - half, row + 0.5 - half
            # Turn the screen offset back into the turtle's own frame.
            u = dx * ca + dy * sa
            v = -dx * sa + dy * ca
            pixels.append(colour_at(u, v))
        rows.append(pixels)
    return rows


def write_bmp(path, rows):
    height, width = len(rows), len(rows[0])
    row_bytes = (3 * width + 3) // 4 * 4
    data = bytearray()
    for pixels in reversed(rows):  # BMP rows go from the bottom up
        line = bytearray()
        for r, g, b in pixels:
            line += bytes((b, g, r))
        line += b"\0" * (row_bytes - len(line))
        data += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def picture_name(index):
    return "tortue3d00.bmp" if index == 0 else "tortue3d%d.bmp" % (10 * index)


def main():
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    for i in range(36):
        write_bmp(os.path.join(out_dir, picture_name(i)), picture(10 * i))


if __name__ == "__main__":
    main()
