"""Reading tumblok7's well from a screenshot, and pressing keys at its pace."""
import time

BLACK, RED = (0, 0, 0), (255, 0, 0)
ROWS, COLUMNS, CELL = 20, 10, 25
# One key acts per poll of 100 ms and the rest of the queue is dropped:
# presses 150 ms apart each get a poll of their own.
PRESS_GAP_MS = 150


def cell_pixel(origin, row, column):
    """A pixel of well cell [row][column] away from the score's text (the cell's lower right part)."""
    ox, oy = origin
    return ox + CELL * column + 18, oy + CELL * row + 18


def filled_cells(shot, origin):
    """{(row, column)} of the cells that are not black."""
    return {(r, c) for r in range(ROWS) for c in range(COLUMNS)
            if shot.pixel(*cell_pixel(origin, r, c)) != BLACK}


def steady_cells(x, origin, timeout=3):
    """The filled cells, read the same on two screenshots in a row (a move
    erases the piece before it draws it again)."""
    deadline = time.time() + timeout
    last = None
    while time.time() < deadline:
        cells = filled_cells(x.screenshot(), origin)
        if cells == last:
            return cells
        last = cells
    raise AssertionError("the well did not hold still within %ss" % timeout)


def press(x, wid, key, times):
    if times > 0:
        x.key(*([key] * times), wid=wid, delay_ms=PRESS_GAP_MS)


def free_fall(piece, settled):
    """How many rows the piece can go down before it rests."""
    d = 0
    while all(r + d + 1 < ROWS and (r + d + 1, c) not in settled for (r, c) in piece):
        d += 1
    return d
