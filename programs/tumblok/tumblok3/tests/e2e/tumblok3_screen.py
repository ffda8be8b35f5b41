"""Reading tumblok3's window from a screenshot."""
import time

from vantor_e2e import BLACK, WHITE, ink  # noqa: F401


def cell_pixel(origin, row, column):
    """Screen pixel in the middle of board cell (row, column): 24-pixel squares 25 apart, 5 pixels in."""
    ox, oy = origin
    return ox + 25 * column + 5 + 12, oy + 25 * row + 12


def well_cells(shot, origin):
    """{(row, column): colour} of the playing area, rows 0..19 and columns 1..10."""
    return {(r, c): shot.pixel(*cell_pixel(origin, r, c)) for r in range(20) for c in range(1, 11)}


def coloured_cells(shot, origin):
    return {pos: c for pos, c in well_cells(shot, origin).items() if c != WHITE}


def normalised(cells):
    top = min(r for r, _ in cells)
    left = min(c for _, c in cells)
    return {(r - top, c - left) for (r, c) in cells}


def turned_counter_clockwise(cells):
    """The cells turned a quarter counter-clockwise on the screen, up to where they lie."""
    return normalised({(-c, r) for (r, c) in cells})


def piece_in_empty_well(x, origin, timeout=5):
    """The cells of the only piece in an otherwise empty well, once all four show."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        cells = coloured_cells(x.screenshot(), origin)
        if len(cells) == 4 and len(set(cells.values())) == 1:
            return set(cells)
        time.sleep(0.03)
    raise AssertionError("no piece of four cells in the well")
