"""Writes metro1's logo.bmp: the metro's round "M" sign beside the word METRO.

    python3 make_logo.py <output.bmp>

A plain 24-bit BMP written by hand, so the build needs nothing but Python.
"""

import struct
import sys

WIDTH, HEIGHT = 160, 56
NAVY = (20, 40, 120)
WHITE = (255, 255, 255)
GOLD = (250, 200, 40)

# Letters of five columns by seven rows.
FONT = {
    "M": ["X...X", "XX.XX", "X.X.X", "X.X.X", "X...X", "X...X", "X...X"],
    "E": ["XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"],
    "T": ["XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."],
    "R": ["XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"],
    "O": [".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."],
}


def draw_letter(pixels, letter, left, top, scale, colour):
    for row, bits in enumerate(FONT[letter]):
        for col, bit in enumerate(bits):
            if bit == "X":
                for dy in range(scale):
                    for dx in range(scale):
                        pixels[top + row * scale + dy][left + col * scale + dx] = colour


def logo():
    pixels = [[WHITE] * WIDTH for _ in range(HEIGHT)]
    # The round sign: a gold ring around a navy disc with a white M.
    cx, cy = 28, 28
    for y in range(HEIGHT):
        for x in range(56):
            d2 = (x - cx) ** 2 + (y - cy) ** 2
            if d2 <= 26 ** 2:
                pixels[y][x] = GOLD if d2 > 22 ** 2 else NAVY
    draw_letter(pixels, "M", cx - 10, cy - 14, 4, WHITE)
    for i, letter in enumerate("METRO"):
        draw_letter(pixels, letter, 62 + i * 19, 17, 3, NAVY)
    # Underline in gold.
    for y in range(44, 47):
        for x in range(62, 62 + 4 * 19 + 15):
            pixels[y][x] = GOLD
    return pixels


def write_bmp(path, pixels):
    height, width = len(pixels), len(pixels[0])
    row_size = (3 * width + 3) // 4 * 4
    data = bytearray()
    for row in reversed(pixels):          # BMP rows run from the bottom up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (row_size - len(line))
        data += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.stderr.write("usage: make_logo.py <output.bmp>\n")
        sys.exit(2)
    write_bmp(sys.argv[1], logo())
