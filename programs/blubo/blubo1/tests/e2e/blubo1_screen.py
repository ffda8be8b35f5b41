"""Reading blubo1's window from a screenshot: cells of the wells, messages, the title."""
import os
import time

from vantor_e2e import build_dir

WHITE, BLACK, RED, YELLOW = (255, 255, 255), (0, 0, 0), (255, 0, 0), (255, 255, 0)
BLOB_COLOURS = {(0, 0, 255), (255, 0, 0), (255, 0, 255), (0, 255, 0)}


class Blubo1Screen:
    """Canvas coordinates of blubo1, turned into screen pixels through the window's origin."""

    def __init__(self, session, window):
        self.x = session
        self.ox, self.oy = session.canvas_origin(window)

    def at(self, shot, cx, cy):
        return shot.pixel(self.ox + cx, self.oy + cy)

    def side_x(self, player):
        return 300 if player == 2 else 0

    def cell(self, shot, row, col, player=1):
        """Colour at the centre of the blob of board cell (row, col)."""
        return self.at(shot, self.side_x(player) + 20 * col, 20 * row)

    def blobs(self, shot, player=1, rows=range(1, 18)):
        """Board cells (row, col) of the well that show a blob colour."""
        return [(r, c) for r in rows for c in range(2, 9) if self.cell(shot, r, c, player) in BLOB_COLOURS]

    def frame_shown(self, shot, player=1):
        return self.at(shot, self.side_x(player) + 20, 180) == BLACK

    def count(self, shot, cx, cy, w, h, colour):
        return shot.count(self.ox + cx, self.oy + cy, w, h, colour)

    def message_shown(self, shot, player=1):
        """Black text where "PERDU...." and "VICTOIRE" are written over the well."""
        return self.count(shot, self.side_x(player) + 78, 200, 60, 14, BLACK) > 20

    def fin_shown(self, shot):
        return self.count(shot, 80, 200, 30, 14, RED) > 10 and self.at(shot, 45, 185) == WHITE

    def title_shown(self, shot):
        return self.count(shot, 80, 200, 90, 14, RED) > 20 and self.count(shot, 80, 300, 80, 14, RED) > 20

    def continue_asked(self, shot):
        return self.at(shot, 45, 185) == YELLOW and self.count(shot, 80, 200, 60, 14, RED) > 10

    def wait(self, predicate, what, timeout=10):
        return self.x.wait_until(predicate, timeout=timeout, what=what)

    def wait_pair_in(self, columns, what, player=1, timeout=6):
        """Waits until the falling pair (the only blobs of an empty well) stands in exactly these columns."""
        def standing(shot):
            cells = self.blobs(shot, player)
            return len(cells) == 2 and sorted({c for _, c in cells}) == sorted(columns)
        shot = self.wait(standing, what, timeout)
        return self.blobs(shot, player)

    def play_to_loss(self, drop_key, max_pairs=80):
        """Drops pair after pair until a match is lost; returns (player, shot, answered).

        One drop key per pair, then a second of watching for a "PERDU...." message
        (player is the one who lost). A loss can also come from the other player's
        pair, at any moment: the next drop key may then reach the message before a
        screenshot does, and answer it. Such a loss shows as "Continuer?" asked at
        once; player is then None and answered is True.
        """
        for _ in range(max_pairs):
            self.x.key(drop_key)
            deadline = time.time() + 1.0
            while time.time() < deadline:
                shot = self.x.screenshot()
                for player in (1, 2):
                    if self.message_shown(shot, player):
                        return player, shot, False
                if self.continue_asked(shot):
                    return None, shot, True
                time.sleep(0.05)
        raise AssertionError("no PERDU after %d pairs" % max_pairs)


def shot_path(name):
    """Screenshots are kept in the build tree for a look after the run."""
    folder = os.path.join(build_dir(), "e2e-shots")
    os.makedirs(folder, exist_ok=True)
    return os.path.join(folder, name)
