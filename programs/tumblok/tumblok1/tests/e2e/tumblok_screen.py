"""Starting and ending tumblok1, and reading its window from a screenshot: the
well's cells and the falling piece."""

from vantor_e2e import run_dir

WHITE, BLUE, MAGENTA = (255, 255, 255), (0, 0, 255), (255, 0, 255)

# Box cells (column, row from the bottom) of the seven shapes, by screen colour.
SHAPES = {
    1: [(1, 1), (2, 1), (2, 2), (2, 3)],
    2: [(1, 0), (1, 1), (1, 2), (1, 3)],
    3: [(1, 1), (1, 2), (1, 3), (2, 1)],
    4: [(1, 1), (1, 2), (2, 1), (2, 2)],
    5: [(1, 1), (1, 2), (2, 2), (2, 3)],
    6: [(1, 2), (1, 3), (2, 1), (2, 2)],
    7: [(1, 2), (2, 1), (2, 2), (3, 2)],
}
SHAPES_BY_COLOUR = {
    (0, 255, 0): [1], (255, 0, 0): [2, 5], (255, 255, 0): [3], (0, 0, 0): [4],
    (0, 255, 255): [6], (255, 0, 255): [7],
}


def turned(cells, turns):
    """The box cells after quarter turns clockwise on the screen (row r counts upward)."""
    for _ in range(turns):
        cells = [(r, 3 - c) for (c, r) in cells]
    return cells


def cell_pixel(origin, x, y):
    """Screen pixel at the centre of well cell (x, y)."""
    ox, oy = origin
    return ox + 20 * x + 10, oy + 20 * (20 - y) + 10


def well_cells(shot, origin):
    """{(x, y): colour} of the play area's cells, x 1..10 and y 1..20."""
    return {(x, y): shot.pixel(*cell_pixel(origin, x, y)) for x in range(1, 11) for y in range(1, 21)}


def falling_piece(shot, origin):
    """(colour, set of cells) of the cells that are neither empty nor settled."""
    cells = well_cells(shot, origin)
    coloured = {pos: c for pos, c in cells.items() if c not in (WHITE, BLUE)}
    colours = set(coloured.values())
    if len(colours) != 1 or len(coloured) != 4:
        return None
    return colours.pop(), set(coloured)


def placements(colour, cells):
    """Every (shape, turns, box x, box y) that draws exactly these cells in this colour."""
    found = []
    for shape in SHAPES_BY_COLOUR.get(colour, []):
        for turns in range(4):
            rel = turned(SHAPES[shape], turns)
            c0, r0 = rel[0]
            for (x, y) in cells:
                bx, by = x - c0, y - r0
                if {(bx + c, by + r) for (c, r) in rel} == cells:
                    found.append((shape, turns, bx, by))
    return found


def preview_colour(shot, origin):
    """The colour of the next piece in the preview box (pixels 300..379 x 60..139)."""
    ox, oy = origin
    for r in range(4):
        for c in range(4):
            colour = shot.pixel(ox + 300 + 20 * c + 10, oy + 60 + 20 * r + 10)
            if colour != WHITE:
                return colour
    return None


def play_to_the_end(x, cwd, answers, close_input=False, under=()):
    """Starts the game with these console answers and lets it run until it asks for a name;
    `under` is a command that starts the game, such as prlimit with its options."""
    command = list(under) + [run_dir() + "/tumblok1"]
    prog = x.start(command[0], *command[1:], cwd=cwd, stdin="")
    prog.send(answers)
    if close_input:
        prog.close_stdin()
    wid = x.wait_window("^Vantor$")
    origin = x.canvas_origin(wid)
    return prog, wid, origin


def end_with_click(x, prog, origin):
    prog.wait_output(r"Please click to terminate Vantor")
    ox, oy = origin
    x.click(ox + 300, oy + 350)
    assert prog.wait_exit(timeout=10) == 0
