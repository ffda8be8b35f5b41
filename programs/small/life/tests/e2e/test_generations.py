"""life under a real X server: the black grid lines, then 400 generations from
the library's unseeded random numbers; once it asks for the closing click,
every cell is red or white exactly as a simulation of those generations says,
and the click ends it with code 0."""
import time

from vantor_e2e import XSession, main_guard, run_dir

WHITE, BLACK, RED = (255, 255, 255), (0, 0, 0), (255, 0, 0)
SIZE, GENERATIONS = 40, 400


def library_numbers(seed=1):
    """The library's generator, as it runs when nobody seeds it."""
    state = seed
    while True:
        state = (state * 214013 + 2531011) & 0xFFFFFFFF
        yield (state >> 16) & 0x7FFF


def start_cells():
    numbers = library_numbers()
    return {(r, c) for r in range(1, SIZE) for c in range(SIZE) if next(numbers) % 2 == 0}


def step(alive):
    counts = {}
    for r, c in alive:
        for dr in (-1, 0, 1):
            for dc in (-1, 0, 1):
                n = (r + dr, c + dc)
                if (dr or dc) and 0 <= n[0] < SIZE and 0 <= n[1] < SIZE:
                    counts[n] = counts.get(n, 0) + 1
    return {cell for cell, n in counts.items() if n == 3 or (n == 2 and cell in alive)}


def test():
    alive = start_cells()
    for _ in range(GENERATIONS):
        alive = step(alive)

    with XSession() as x:
        started = time.time()
        p = x.start(run_dir() + "/life", cwd=run_dir())
        wid = x.wait_window("^Vantor$")
        ox, oy = x.canvas_origin(wid)
        p.wait_output(r"Please click to terminate Vantor\n", timeout=80)
        took = time.time() - started
        assert took >= 40.4, took  # 400 ms, then 400 generations 100 ms apart

        shot = x.wait_until(lambda s: all(s.pixel(ox + 10 * r + 5, oy + 10 * c + 5) == (RED if (r, c) in alive else WHITE)
                                          for r in range(SIZE) for c in range(SIZE)),
                            timeout=5, what="the cells of generation 400")
        # Every cell's whole square, and the grid lines around it.
        for r in range(SIZE):
            for c in range(SIZE):
                colour = RED if (r, c) in alive else WHITE
                assert shot.count(ox + 10 * r + 2, oy + 10 * c + 2, 8, 8, colour) == 64, (r, c)
        for i in range(SIZE):
            assert shot.pixel(ox + 10 * i, oy + 5 + 10 * i) == BLACK, i
            assert shot.pixel(ox + 5 + 10 * i, oy + 10 * i) == BLACK, i
        assert p.running()
        x.click(ox + 200, oy + 200)
        assert p.wait_exit(10) == 0
        assert p.stdout() == "Please click to terminate Vantor\n", p.stdout()
        assert "Vantor" not in p.stderr(), p.stderr()


main_guard(test)
