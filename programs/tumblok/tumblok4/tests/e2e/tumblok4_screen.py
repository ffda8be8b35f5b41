"""Reading tumblok4's window from a screenshot."""
import time

from vantor_e2e import BLACK, BLUE, RED, WHITE, ink  # noqa: F401


def cell_pixel(origin, row, column):
    """Screen pixel in the middle of well cell [row][column] (20-pixel squares)."""
    ox, oy = origin
    return ox + 20 * column + 10, oy + 20 * row + 10


def well_cells(shot, origin):
    """{(row, column): colour} of the playing area, rows 0..18 and columns 1..10."""
    return {(r, c): shot.pixel(*cell_pixel(origin, r, c)) for r in range(19) for c in range(1, 11)}


def cells_of(shot, origin, colour):
    return {pos for pos, c in well_cells(shot, origin).items() if c == colour}


def falling_piece(x, origin, timeout=5):
    """The four black cells of the falling piece, from the first screenshot that shows all four."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        black = cells_of(x.screenshot(), origin, BLACK)
        if len(black) == 4:
            return black
        time.sleep(0.03)
    raise AssertionError("no falling piece of four cells in the well")


def shifted(cells, dr, dc):
    return {(r + dr, c + dc) for (r, c) in cells}


def normalised(cells):
    top = min(r for r, _ in cells)
    left = min(c for _, c in cells)
    return {(r - top, c - left) for (r, c) in cells}


def turned_counter_clockwise(cells):
    return normalised({(-c, r) for (r, c) in cells})
