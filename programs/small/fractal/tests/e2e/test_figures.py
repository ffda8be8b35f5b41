"""fractal under a real X server: the Sierpinski triangle in black, the
branching figure in red and the Koch snowflake in blue, each with the red
prompt under it; a click between figures clears the window, and the third
click ends the program with code 0."""
from vantor_e2e import XSession, main_guard, run_dir

WHITE, BLACK, RED, BLUE = (255, 255, 255), (0, 0, 0), (255, 0, 0), (0, 0, 255)
SIZE = 512


def colours(shot, ox, oy, top, bottom):
    """How many pixels of each colour the rows top..bottom-1 of the window hold."""
    n = {}
    for y in range(top, bottom):
        row = shot.data[3 * ((oy + y) * shot.width + ox):3 * ((oy + y) * shot.width + ox + SIZE)]
        for i in range(0, len(row), 3):
            c = tuple(row[i:i + 3])
            n[c] = n.get(c, 0) + 1
    return n


def check_figure(x, ox, oy, colour, on, off):
    """Waits for the figure's prompt, then checks the figure's pixels and that it is alone."""
    shot = x.wait_until(lambda s: all(s.pixel(ox + px, oy + py) == colour for px, py in on)
                        and s.count(ox + 30, oy + 480, 200, 20, RED) > 50,
                        timeout=10, what="figure in %r and its prompt" % (colour,))
    for px, py in off:
        assert shot.pixel(ox + px, oy + py) == WHITE, (px, py)
    figure = colours(shot, ox, oy, 0, 478)
    assert set(figure) == {WHITE, colour}, figure
    prompt = colours(shot, ox, oy, 478, SIZE)
    assert set(prompt) == {WHITE, RED}, prompt
    return figure[colour]


def test():
    with XSession() as x:
        p = x.start(run_dir() + "/fractal", cwd=run_dir())
        wid = x.wait_window("^Vantor$")
        ox, oy = x.canvas_origin(wid)

        # The outer triangle's sides, 6 pixels wide, around an empty middle.
        black = check_figure(x, ox, oy, BLACK, on=[(255, 460), (51, 460), (256, 51), (153, 255), (358, 257)],
                             off=[(256, 330), (256, 40), (40, 470)])
        assert black > 20000, black
        # Each click lands elsewhere: two quick clicks on one spot would make a double click.
        x.click(ox + 100, oy + 300)

        # The trunk from (51, 256), its two branches, nothing left of x = 51.
        red = check_figure(x, ox, oy, RED, on=[(51, 256), (120, 256), (120, 258), (186, 256)],
                           off=[(255, 460), (256, 51), (45, 256), (300, 256)])
        assert 2000 < red < 10000, red
        x.click(ox + 400, oy + 100)

        # The snowflake's three corners and its empty inside.
        blue = check_figure(x, ox, oy, BLUE, on=[(51, 358), (256, 51), (460, 358)],
                            off=[(256, 256), (120, 256), (255, 358), (186, 256)])
        assert blue > 3000, blue
        p.wait_output(r"Please click to terminate Vantor\n", timeout=5)
        assert p.running()
        x.click(ox + 256, oy + 300)
        assert p.wait_exit(10) == 0
        assert p.stdout() == "Please click to terminate Vantor\n", p.stdout()
        assert "Vantor" not in p.stderr(), p.stderr()


main_guard(test)
