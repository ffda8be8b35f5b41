"""Reading tumblok2's window from a screenshot, and the means the tests share."""
import time

from vantor_e2e import BLACK, BLUE, GREEN, RED, WHITE, cpu_seconds, ink  # noqa: F401

COLUMNS, ROWS = 9, 20


def cell_pixel(origin, row, column):
    """Screen pixel in the middle of well cell [row][column] (cells are 19 pixels wide, 20 apart)."""
    ox, oy = origin
    return ox + 20 * column + 9, oy + 20 * row + 9


def well_cells(shot, origin):
    """{(row, column): colour} of the playing area."""
    return {(r, c): shot.pixel(*cell_pixel(origin, r, c)) for r in range(ROWS) for c in range(COLUMNS)}


def cells_of(shot, origin, colour):
    return {pos for pos, c in well_cells(shot, origin).items() if c == colour}


def falling_piece(x, origin, timeout=5):
    """The four red cells of the falling piece, from the first screenshot that shows all four."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        red = cells_of(x.screenshot(), origin, RED)
        if len(red) == 4:
            return red
        time.sleep(0.03)
    raise AssertionError("no falling piece of four cells in the well")


def shifted(cells, dr, dc):
    return {(r + dr, c + dc) for (r, c) in cells}


def normalised(cells):
    top = min(r for r, _ in cells)
    left = min(c for _, c in cells)
    return {(r - top, c - left) for (r, c) in cells}


def turned_clockwise(cells):
    """The same cells turned a quarter clockwise on the screen, up to where they lie."""
    return normalised({(c, -r) for (r, c) in cells})


def panel(shot, origin):
    """The pixels of the score, rows and level numbers in the side panel."""
    ox, oy = origin
    return shot.region(ox + 190, oy + 160, 100, 100)




def play_until_the_end(x, wid, origin, timeout=80):
    """Presses down until the well turns green; returns the number of pieces seen settled."""
    deadline = time.time() + timeout
    settled = 0
    while time.time() < deadline:
        x.key(*(["Down"] * 22), wid=wid, delay_ms=4)
        time.sleep(0.25)
        shot = x.screenshot()
        if GREEN in well_cells(shot, origin).values():
            return settled
        settled = max(settled, len(cells_of(shot, origin, BLUE)) // 4)
    raise AssertionError("the game did not end")
