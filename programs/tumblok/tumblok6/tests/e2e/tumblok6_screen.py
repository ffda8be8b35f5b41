"""Reading tumblok6's well from a screenshot."""
import time

WHITE, BLUE, RED = (255, 255, 255), (0, 0, 255), (255, 0, 0)


def cell_pixel(origin, x, y):
    """Screen pixel at the centre of well cell (x, y): 15-pixel squares from (40, 40)."""
    ox, oy = origin
    return ox + 40 + 15 * x + 7, oy + 40 + 15 * y + 7


def play_cells(shot, origin):
    """{(x, y): colour} of the playing area's cells (columns 1..16, rows 0..28) that are not white."""
    cells = {}
    for x in range(1, 17):
        for y in range(0, 29):
            colour = shot.pixel(*cell_pixel(origin, x, y))
            if colour != WHITE:
                cells[(x, y)] = colour
    return cells


def piece_cells(shot, origin, colour=None, above=None):
    """Cells of the falling piece, in one colour: those that are not settled
    (blue), or, given `above`, every cell above that row (a piece may be blue
    too, and nothing has settled that high yet)."""
    if above is None:
        cells = {p: c for p, c in play_cells(shot, origin).items() if c != BLUE}
    else:
        cells = {p: c for p, c in play_cells(shot, origin).items() if p[1] < above}
    colours = set(cells.values())
    if len(colours) != 1 or (colour and colours != {colour}):
        return None
    return set(cells)


def steady_piece(x, origin, colour=None, timeout=3, above=None):
    """The falling piece's cells, read the same on two screenshots in a row (a
    tick erases the piece before it draws it again)."""
    deadline = time.time() + timeout
    last = None
    while time.time() < deadline:
        cells = piece_cells(x.screenshot(), origin, colour, above)
        if cells and len(cells) >= 3 and cells == last:
            return cells
        last = cells
    raise AssertionError("no steady falling piece within %ss" % timeout)


def shape(cells):
    """The cells moved so that their top-left corner is (0, 0)."""
    x0 = min(x for x, _ in cells)
    y0 = min(y for _, y in cells)
    return {(x - x0, y - y0) for x, y in cells}


def wait_for(x, predicate, timeout, what):
    deadline = time.time() + timeout
    while time.time() < deadline:
        shot = x.screenshot()
        if predicate(shot):
            return shot
        time.sleep(0.03)
    raise AssertionError("%s not seen within %ss" % (what, timeout))
