"""Draws flipora2's four pictures into the directory given as argument.

intro.gif    the start picture with its six click zones (612 x 514)
damier2.gif  the 8 x 8 board of 64-pixel squares (512 x 512)
noir2.bmp    a black disc on the square's green (60 x 60)
blanc2.bmp   a white disc on the square's green (60 x 60)

The zones and sizes must agree with the game's screen layout: a press on a
zone's button chooses that zone, and a disc drawn 2 pixels inside its square
leaves the grid lines visible.
"""

import os
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixel_font import HEIGHT as FONT_HEIGHT, draw_text, text_width  # noqa: E402

SQUARE_GREEN = (0, 128, 64)
GRID_GREEN = (0, 72, 36)
BLACK_DISC, BLACK_RIM = (16, 16, 16), (70, 70, 70)
WHITE_DISC, WHITE_RIM = (248, 248, 248), (150, 150, 150)
MENU_BACKGROUND = (0, 96, 48)
BUTTON, BUTTON_EDGE, BUTTON_TEXT = (240, 228, 188), (40, 30, 10), (0, 0, 0)
QUIT_BUTTON, QUIT_TEXT = (190, 50, 40), (255, 255, 255)
TITLE = (255, 255, 255)
WORDS = (220, 240, 225)

DISC_SIZE = 60

# Inclusive pixel ranges (left, right, top, bottom) of the start picture's
# zones, with their labels and a line of explanation to the right.
MENU_ZONES = [
    ((44, 121, 242, 274), "Démo", "l'ordinateur joue seul"),
    ((44, 137, 280, 319), "Duo", "deux joueurs"),
    ((44, 297, 326, 370), "Ordinateur niveau 2", ""),
    ((44, 343, 377, 420), "Ordinateur niveau 4", ""),
    ((44, 277, 427, 473), "Ordinateur niveau 5", ""),
]
QUIT_ZONE = (472, 554, 427, 473)


class Canvas:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.pixels = bytearray(bytes(colour) * (width * height))

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            i = 3 * (y * self.width + x)
            self.pixels[i:i + 3] = bytes(colour)

    def fill_rect(self, x, y, w, h, colour):
        for yy in range(max(y, 0), min(y + h, self.height)):
            for xx in range(max(x, 0), min(x + w, self.width)):
                self.put(xx, yy, colour)

    def fill_disc(self, cx, cy, radius, colour):
        """Every pixel whose centre lies within radius of (cx, cy)."""
        for yy in range(int(cy - radius) - 1, int(cy + radius) + 2):
            for xx in range(int(cx - radius) - 1, int(cx + radius) + 2):
                if (xx + 0.5 - cx) ** 2 + (yy + 0.5 - cy) ** 2 <= radius * radius:
                    self.put(xx, yy, colour)

    def write_ppm(self, path):
        with open(path, "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (self.width, self.height))
            f.write(bytes(self.pixels))

    def write_bmp(self, path):
        """A 24-bit BMP with the 54-byte header: rows bottom to top, blue-green-red, padded to 4 bytes."""
        row_size = (3 * self.width + 3) // 4 * 4
        image_size = row_size * self.height
        with open(path, "wb") as f:
            f.write(b"BM" + struct.pack("<IHHI", 54 + image_size, 0, 0, 54))
            f.write(struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, image_size,
                                2835, 2835, 0, 0))
            for y in range(self.height - 1, -1, -1):
                row = bytearray()
                for x in range(self.width):
                    i = 3 * (y * self.width + x)
                    r, g, b = self.pixels[i:i + 3]
                    row += bytes((b, g, r))
                row += b"\0" * (row_size - len(row))
                f.write(row)

    def write_gif(self, path):
        """Through ImageMagick: our few colours fit a GIF palette exactly."""
        with tempfile.TemporaryDirectory() as tmp:
            ppm = os.path.join(tmp, "picture.ppm")
            self.write_ppm(ppm)
            subprocess.run(["convert", ppm, "+dither", "GIF:" + path], check=True)


def disc_picture(face, rim):
    picture = Canvas(DISC_SIZE, DISC_SIZE, SQUARE_GREEN)
    centre = DISC_SIZE / 2
    picture.fill_disc(centre, centre, 27, rim)
    picture.fill_disc(centre, centre, 25, face)
    return picture


def board_picture():
    board = Canvas(512, 512, SQUARE_GREEN)
    # Each square's first and last pixel rows and columns are grid: the lines
    # between squares are 2 pixels wide and discs, 2 pixels inside, never cover them.
    for k in range(8):
        for edge in (64 * k, 64 * k + 63):
            board.fill_rect(edge, 0, 1, 512, GRID_GREEN)
            board.fill_rect(0, edge, 512, 1, GRID_GREEN)
    return board


def centred_label(canvas, zone, text, colour):
    left, right, top, bottom = zone
    width, height = right - left + 1, bottom - top + 1
    scale = 2 if text_width(text, 2) <= width - 8 and 2 * FONT_HEIGHT <= height - 6 else 1
    x = left + (width - text_width(text, scale)) // 2
    y = top + (height - FONT_HEIGHT * scale) // 2
    draw_text(canvas, x, y, text, colour, scale)


def button(canvas, zone, fill, text, text_colour):
    left, right, top, bottom = zone
    canvas.fill_rect(left, top, right - left + 1, bottom - top + 1, BUTTON_EDGE)
    canvas.fill_rect(left + 2, top + 2, right - left - 3, bottom - top - 3, fill)
    centred_label(canvas, zone, text, text_colour)


def intro_picture():
    intro = Canvas(612, 514, MENU_BACKGROUND)
    title = "FLIPORA"
    draw_text(intro, (612 - text_width(title, 9)) // 2, 40, title, TITLE, 9)
    subtitle = "retournez les pions de l'adversaire"
    draw_text(intro, (612 - text_width(subtitle, 2)) // 2, 130, subtitle, WORDS, 2)
    # Four discs as on the board at the start.
    for (dx, dy, face, rim) in ((0, 0, BLACK_DISC, BLACK_RIM), (1, 0, WHITE_DISC, WHITE_RIM),
                                (0, 1, WHITE_DISC, WHITE_RIM), (1, 1, BLACK_DISC, BLACK_RIM)):
        intro.fill_rect(420 + 64 * dx, 250 + 64 * dy, 64, 64, GRID_GREEN)
        intro.fill_rect(421 + 64 * dx, 251 + 64 * dy, 62, 62, SQUARE_GREEN)
        intro.fill_disc(452 + 64 * dx, 282 + 64 * dy, 27, rim)
        intro.fill_disc(452 + 64 * dx, 282 + 64 * dy, 25, face)
    draw_text(intro, 44, 212, "Choisissez un mode de jeu :", WORDS, 2)
    for zone, label, explanation in MENU_ZONES:
        button(intro, zone, BUTTON, label, BUTTON_TEXT)
        if explanation:
            left, right, top, bottom = zone
            draw_text(intro, right + 12, top + (bottom - top + 1 - 2 * FONT_HEIGHT) // 2, explanation, WORDS, 2)
    button(intro, QUIT_ZONE, QUIT_BUTTON, "Quitter", QUIT_TEXT)
    return intro


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out, exist_ok=True)
    intro_picture().write_gif(os.path.join(out, "intro.gif"))
    board_picture().write_gif(os.path.join(out, "damier2.gif"))
    disc_picture(BLACK_DISC, BLACK_RIM).write_bmp(os.path.join(out, "noir2.bmp"))
    disc_picture(WHITE_DISC, WHITE_RIM).write_bmp(os.path.join(out, "blanc2.bmp"))


if __name__ == "__main__":
    main()
