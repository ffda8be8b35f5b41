"""Draws tumblok5's rocket, fusee2.gif, into the path given as argument.

The rocket stands on black, 120 pixels wide and 200 high: the game puts it at
x = 108 over a well blackened from x = 0 to 296, so it must stay within 189
pixels. It rises one pixel per frame and frames are not erased: its bottom
row is black, so each frame wipes the row the last one left behind.
"""

import os
import subprocess
import sys
import tempfile

WIDTH, HEIGHT = 120, 200
BLACK = (0, 0, 0)
HULL = (225, 225, 230)
HULL_SHADE = (170, 170, 180)
NOSE = (210, 30, 30)
FIN = (180, 20, 20)
PORTHOLE = (40, 120, 230)
PORTHOLE_RIM = (60, 60, 70)
FLAME_OUT = (250, 140, 20)
FLAME_IN = (255, 230, 60)


class Canvas:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.pixels = bytearray(bytes(colour) * (width * height))

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            i = 3 * (y * self.width + x)
            self.pixels[i:i + 3] = bytes(colour)

    def fill_rect(self, x, y, w, h, colour):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.put(xx, yy, colour)

    def fill_disc(self, cx, cy, radius, colour):
        for yy in range(int(cy - radius) - 1, int(cy + radius) + 2):
            for xx in range(int(cx - radius) - 1, int(cx + radius) + 2):
                if (xx + 0.5 - cx) ** 2 + (yy + 0.5 - cy) ** 2 <= radius * radius:
                    self.put(xx, yy, colour)

    def write_gif(self, path):
        with tempfile.TemporaryDirectory() as tmp:
            ppm = os.path.join(tmp, "rocket.ppm")
            with open(ppm, "wb") as f:
                f.write(b"P6\n%d %d\n255\n" % (self.width, self.height))
                f.write(bytes(self.pixels))
            # Few colours: the GIF palette keeps them exactly.
            subprocess.run(["convert", ppm, "+dither", "GIF:" + path], check=True)


def rocket():
    c = Canvas(WIDTH, HEIGHT, BLACK)
    cx = WIDTH // 2
    # Nose cone: widens from the tip at row 4 to the hull's width at row 50.
    for y in range(4, 50):
        half = 2 + (y - 4) * 22 // 46
        c.fill_rect(cx - half, y, 2 * half, 1, NOSE)
    # Hull, shaded on its right side.
    c.fill_rect(cx - 24, 50, 48, 100, HULL)
    c.fill_rect(cx + 12, 50, 12, 100, HULL_SHADE)
    # Two portholes.
    for cy in (75, 110):
        c.fill_disc(cx, cy, 10, PORTHOLE_RIM)
        c.fill_disc(cx, cy, 7, PORTHOLE)
    # Fins on both sides, sloping out towards the bottom.
    for y in range(115, 160):
        reach = (y - 115) * 30 // 45
        c.fill_rect(cx - 24 - reach, y, reach, 1, FIN)
        c.fill_rect(cx + 24, y, reach, 1, FIN)
    c.fill_rect(cx - 18, 150, 36, 10, HULL_SHADE)
    # Flame below the nozzle, narrowing down; the last rows stay black.
    for y in range(160, 192):
        half = 16 - (y - 160) // 2
        if half > 0:
            c.fill_rect(cx - half, y, 2 * half, 1, FLAME_OUT)
        if half > 6:
            c.fill_rect(cx - half + 6, y, 2 * half - 12, 1, FLAME_IN)
    return c


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_rocket.py <output.gif>")
    rocket().write_gif(sys.argv[1])


main()
