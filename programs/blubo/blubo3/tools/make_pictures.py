"""Draws blubo3's three pictures into the directory given as argument.

Titre.bmp     the title beside the well (88 x 260)
Clavier.bmp   the keys of the game (88 x 310)
gameover.bmp  the end picture, drawn inside the well (220 x 160)

The pictures are plain 24-bit BMP files, written here byte by byte.
"""

import os
import struct
import sys

# Blob colours of the game, used for the decorations.
BLUE, GREEN, YELLOW, RED, BLACK = (0, 0, 255), (0, 255, 0), (255, 255, 0), (255, 0, 0), (0, 0, 0)
WHITE, NAVY, GREY, DARK = (255, 255, 255), (20, 20, 90), (200, 200, 200), (60, 60, 60)

# Capital letters 5 pixels wide and 7 high, only those the pictures use.
GLYPHS = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
}


class Picture:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.rows = [[colour] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = colour

    def rect(self, x, y, w, h, colour):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.put(xx, yy, colour)

    def disc(self, cx, cy, r, colour):
        for yy in range(cy - r, cy + r + 1):
            for xx in range(cx - r, cx + r + 1):
                if (xx - cx) ** 2 + (yy - cy) ** 2 <= r * r:
                    self.put(xx, yy, colour)

    def text(self, x, y, words, colour, scale=1):
        for ch in words:
            for row, line in enumerate(GLYPHS[ch]):
                for col, dot in enumerate(line):
                    if dot == "#":
                        self.rect(x + col * scale, y + row * scale, scale, scale, colour)
            x += 6 * scale
        return x

    def centred_text(self, y, words, colour, scale=1):
        width = 6 * scale * len(words) - scale
        self.text((self.width - width) // 2, y, words, colour, scale)

    def triangle(self, cx, cy, size, direction, colour):
        """A filled arrow head pointing left, right, up or down."""
        for i in range(size):
            for j in range(-i, i + 1):
                dx, dy = {"left": (i - size // 2, j), "right": (size // 2 - i, j),
                          "up": (j, i - size // 2), "down": (j, size // 2 - i)}[direction]
                self.put(cx + dx, cy + dy, colour)

    def save_bmp(self, path):
        row_size = (3 * self.width + 3) & ~3
        image_size = row_size * self.height
        header = struct.pack("<2sIHHI", b"BM", 54 + image_size, 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, image_size, 2835, 2835, 0, 0)
        body = bytearray()
        for row in reversed(self.rows):  # BMP rows go from the bottom up
            line = bytearray()
            for r, g, b in row:
                line += bytes((b, g, r))
            line += b"\0" * (row_size - len(line))
            body += line
        with open(path, "wb") as out:
            out.write(header + info + body)


def title():
    pic = Picture(88, 260, NAVY)
    for i, letter in enumerate("BLUBO"):
        pic.centred_text(14 + 34 * i, letter, WHITE, scale=4)
    pic.centred_text(190, "3", YELLOW, scale=4)
    for i, colour in enumerate((BLUE, GREEN, YELLOW, RED)):
        pic.disc(14 + 20 * i, 240, 8, colour)
    return pic


def keys():
    pic = Picture(88, 310, DARK)
    entries = [("left", "GAUCHE"), ("right", "DROITE"), ("up", "TOURNE"), ("down", "TOURNE")]
    for i, (direction, word) in enumerate(entries):
        top = 12 + 74 * i
        pic.rect(29, top, 30, 30, GREY)
        pic.triangle(44, top + 15, 11, direction, BLACK)
        pic.centred_text(top + 40, word, WHITE)
    return pic


def game_over():
    pic = Picture(220, 160, BLACK)
    pic.rect(4, 4, 212, 152, RED)
    pic.rect(10, 10, 200, 140, BLACK)
    pic.centred_text(24, "GAME", YELLOW, scale=4)
    pic.centred_text(64, "OVER", YELLOW, scale=4)
    pic.disc(110, 124, 16, BLUE)
    pic.disc(104, 119, 3, WHITE)
    pic.disc(116, 119, 3, WHITE)
    pic.rect(102, 131, 16, 2, WHITE)
    return pic


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    title().save_bmp(os.path.join(out, "Titre.bmp"))
    keys().save_bmp(os.path.join(out, "Clavier.bmp"))
    game_over().save_bmp(os.path.join(out, "gameover.bmp"))


if __name__ == "__main__":
    main()
