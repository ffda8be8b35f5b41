"""sorting under a real X server, clicked through as a user would: the same
shuffled bars under each of the four prompts, the bars sorted to their exact
heights after each run, the progress and the counts on the console (selection
writes 58, insertion and bubble sort write as much, each time covers a pause of
4 ms per read and per exchange), and the ninth click ends it with code 0."""
import re

from vantor_e2e import XSession, main_guard, run_dir

WHITE, BLUE, RED, YELLOW = (255, 255, 255), (0, 0, 255), (255, 0, 0), (255, 255, 0)
N, BAR_MAX, FOOT = 30, 409, 460
HEIGHTS = [BAR_MAX * (k + 1) // N for k in range(N)]
RUNS = ["tri selection", "tri insertion", "tri bulle", "quicksort"]
STATS = r"Nb lectures: (\d+) - Nb ecritures: (\d+) - Temps: ([0-9.e+-]+)s\n"


def bars(shot, ox, oy):
    """Height of each bar, read as its column of blue pixels (None if the column is not one clean bar)."""
    heights = []
    for i in range(N):
        x = ox + 51 + 13 * i + 6
        column = [shot.pixel(x, oy + y) for y in range(FOOT - BAR_MAX - 1, FOOT + 1)]
        h = column.count(BLUE)
        clean = column[-1] == WHITE and all(c == WHITE for c in column[:-1 - h]) and all(
            c == BLUE for c in column[-1 - h:-1])
        heights.append(h if clean else None)
    return heights


def prompt_shown(shot, ox, oy):
    return shot.count(ox + 20, oy + 480, 260, 20, RED) > 50


def test():
    with XSession() as x:
        p = x.start(run_dir() + "/sorting", cwd=run_dir())
        wid = x.wait_window("^Vantor$")
        ox, oy = x.canvas_origin(wid)
        shuffled = None
        for run, name in enumerate(RUNS):
            shot = x.wait_until(lambda s: prompt_shown(s, ox, oy) and None not in bars(s, ox, oy),
                                timeout=10, what="bars and prompt of run %d" % run)
            seen = bars(shot, ox, oy)
            assert sorted(seen) == HEIGHTS, seen
            if shuffled is None:
                shuffled = seen
                assert seen != HEIGHTS, "not shuffled"
            assert seen == shuffled, (run, seen, shuffled)
            # Clicks alternate between two spots: two quick clicks on one spot make a double click.
            x.click(ox + 100, oy + 100)
            p.wait_output(re.escape(name) + r": en cours \.\.\. done\n" + STATS, timeout=20)
            shot = x.wait_until(lambda s: bars(s, ox, oy) == HEIGHTS, timeout=5, what="sorted bars")
            assert shot.count(ox + 51, oy + 51, 390, 410, YELLOW) == 0
            assert prompt_shown(shot, ox, oy)
            x.click(ox + 300, oy + 200)
        p.wait_output(r"Please click to terminate Vantor\n", timeout=10)

        out = p.stdout()
        expected = "".join(r"%s: en cours \.\.\. done\n%s" % (re.escape(name), STATS) for name in RUNS)
        m = re.fullmatch(expected + r"Please click to terminate Vantor\n", out)
        assert m, out
        stats = [(int(m.group(3 * k + 1)), int(m.group(3 * k + 2)), float(m.group(3 * k + 3))) for k in range(4)]
        assert stats[0][1] == 58, stats
        assert stats[1][1] == stats[2][1], stats
        for lectures, ecritures, seconds in stats:
            # One 4 ms pause per read (L - E of them) and per exchange (E / 2).
            assert seconds >= 0.004 * (lectures - ecritures / 2), (lectures, ecritures, seconds)
        # The eighth click cleared the window.
        x.wait_until(lambda s: s.count(ox, oy, 512, 512, WHITE) == 512 * 512, timeout=5, what="cleared window")
        x.click(ox + 100, oy + 100)
        assert p.wait_exit(10) == 0
        assert "Vantor" not in p.stderr(), p.stderr()


main_guard(test)
