"""Reading tumblok5's window from a screenshot, and driving its menus."""
import time

WHITE, BLACK, RED, BLUE = (255, 255, 255), (0, 0, 0), (255, 0, 0), (0, 0, 255)
COLUMNS, ROWS, CELL = 11, 25, 27
# The rocket's hull, drawn by tools/make_rocket.py.
ROCKET_HULL = (225, 225, 230)


def cell_pixel(origin, column, row):
    """Screen pixel at the centre of well cell (column, row)."""
    ox, oy = origin
    return ox + CELL * column + 13, oy + CELL * row + 13


def well_cells(shot, origin):
    """{(column, row): colour} of every cell that is not empty (white)."""
    cells = {}
    for c in range(COLUMNS):
        for r in range(ROWS):
            colour = shot.pixel(*cell_pixel(origin, c, r))
            if colour != WHITE:
                cells[(c, r)] = colour
    return cells


def box_colours(shot, origin):
    """{colour: count} of the menu box's pixels (54..242 x 135..215), where the
    level menu and the end of a game write."""
    ox, oy = origin
    counts = {}
    for y in range(135, 216):
        for x in range(54, 243):
            p = shot.pixel(ox + x, oy + y)
            counts[p] = counts.get(p, 0) + 1
    return counts


def rejouer_pixels(shot, origin):
    """Black pixels where "rejouer" begins, at (108, 189); the level menu writes
    nothing there."""
    ox, oy = origin
    return shot.count(ox + 100, oy + 186, 30, 20, BLACK)


def shows_end_question(shot, origin):
    """The box holds only the black words "PERDU" and "rejouer O/N" on white."""
    return set(box_colours(shot, origin)) == {WHITE, BLACK} and rejouer_pixels(shot, origin) > 10


def shows_level_menu(shot, origin):
    """The box is emptied for the menu's words and its blinking number."""
    return set(box_colours(shot, origin)) <= {WHITE, BLACK} and rejouer_pixels(shot, origin) == 0


def pause_word_pixels(shot, origin, colour=RED):
    ox, oy = origin
    return shot.count(ox + 432, oy + 270, 60, 16, colour)


def choose_level(x, wid, ups):
    """Presses the up arrow `ups` times in the level menu, then Enter."""
    x.key(*(["Up"] * ups + ["Return"]), wid=wid, delay_ms=40)


def wait_for(x, predicate, timeout, what, pause=0.05):
    deadline = time.time() + timeout
    while time.time() < deadline:
        shot = x.screenshot()
        if predicate(shot):
            return shot
        time.sleep(pause)
    raise AssertionError("%s not seen within %ss" % (what, timeout))
