"""Reading blubo3's window: the blobs of the well and the pictures beside it."""

WHITE, BLACK, RED = (255, 255, 255), (0, 0, 0), (255, 0, 0)
BLOB_COLOURS = {(0, 0, 255), (0, 255, 0), (255, 255, 0), (255, 0, 0), (0, 0, 0)}
TITLE_BACKGROUND, KEYS_BACKGROUND = (20, 20, 90), (60, 60, 60)  # the generated pictures
STAND_IN = (40, 40, 120)  # the edge of the panel shown for a picture that cannot be read


class Blubo3Screen:
    def __init__(self, session, window):
        self.x = session
        self.ox, self.oy = session.canvas_origin(window)

    def at(self, shot, cx, cy):
        return shot.pixel(self.ox + cx, self.oy + cy)

    def cell(self, shot, row, col):
        """Colour at the centre of the blob of cell (row, col); row 1 is the first seen row."""
        return self.at(shot, 40 * col + 30, 40 * row - 10)

    def blobs(self, shot):
        return [(r, c) for r in range(1, 16) for c in range(7) if self.cell(shot, r, c) in BLOB_COLOURS]

    def wait_blobs(self, predicate, what, timeout=5):
        return self.blobs(self.x.wait_until(lambda s: predicate(self.blobs(s)), timeout=timeout, what=what))

    def wait_game_over(self, prog, shown, what, timeout=60):
        """Waits for the game's last console lines, then for the screen to show its end (shown(shot)): the window
        may paint the last picture a little after the lines are read. Returns that screenshot."""
        prog.wait_output("game over mon coco", timeout=timeout)
        prog.wait_output("Please click to terminate Vantor", timeout=5)
        return self.x.wait_until(shown, timeout=5, what=what)
