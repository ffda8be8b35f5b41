"""One window: its size, pixels on screen, clicks, keys, double clicks, the close box."""
import re
from vantor_e2e import XSession, build_dir, main_guard

PROBE = build_dir() + "/win/probes/probe_basic"
RED, BLUE, GREEN, WHITE, MAGENTA, CYAN = (255, 0, 0), (0, 0, 255), (0, 255, 0), (255, 255, 255), (255, 0, 255), (0, 255, 255)


def events(p):
    return [tuple(int(v) for v in m) for m in
            re.findall(r"event (\d+) x=(-?\d+) y=(-?\d+) button=(\d+) key=(\d+) state=\d+", p.stdout())]


def wait_events(p, n, pick=lambda evs: evs, timeout=5):
    """pick(events) once it holds n of them, or at the time limit: the events are read as they come."""
    import time
    end = time.time() + timeout
    while time.time() < end and len(pick(events(p))) < n:
        time.sleep(0.05)
    return pick(events(p))


def test():
    with XSession() as x:
        p = x.start(PROBE, "probe")
        p.wait_output("ready")
        wid = x.wait_window("^probe$")
        gx, gy, gw, gh = x.geometry(wid)
        assert (gw, gh) == (430, 330), (gw, gh)      # 400x300 drawing area + margins
        ox, oy = x.canvas_origin(wid)
        shot = x.wait_pixel(ox + 10, oy + 10, RED)

        # Pixels land exactly where a student expects.
        assert shot.count(ox + 5, oy + 5, 30, 20, RED) == 200          # FillRect 20x10
        assert shot.pixel(ox + 29, oy + 19) == RED and shot.pixel(ox + 30, oy + 19) == WHITE
        assert shot.count(ox + 45, oy + 5, 55, 10, BLUE) == 41          # line 50..90 on y = 10
        assert shot.count(ox + 95, oy + 5, 40, 30, GREEN) == 2 * 30 + 2 * 18
        assert shot.pixel(ox + 190, oy + 50) == MAGENTA and shot.pixel(ox + 210, oy + 50) == MAGENTA
        assert shot.pixel(ox + 189, oy + 50) == WHITE and shot.pixel(ox + 211, oy + 50) == WHITE
        assert shot.pixel(ox + 270, oy + 70) == CYAN
        assert shot.pixel(ox + 300, oy + 10) == RED and shot.pixel(ox + 301, oy + 10) == GREEN
        assert shot.pixel(ox + 300, oy + 11) == BLUE and shot.pixel(ox + 301, oy + 11) == WHITE
        assert [shot.pixel(ox + 300 + i, oy + 20) for i in range(3)] == [(0, 0, 0), (128, 128, 128), WHITE]
        text = shot.region(ox + 10, oy + 100, 120, 16)
        dark = sum(1 for row in text for px in row if px == (0, 0, 0))
        assert dark > 60, dark                                          # "Bonjour Vantor" is there
        assert all(px in ((0, 0, 0), WHITE) for row in text for px in row)  # and not antialiased

        # A click at drawing pixel (x, y) arrives as (x, y); margins clamp.
        x.click(ox + 123, oy + 45)
        x.click(ox - 10, oy + 100)          # left margin: x = 0
        x.click(ox + 200, oy + 300 + 10)    # bottom margin: y = h
        evs = wait_events(p, 3, lambda evs: [e for e in evs if e[0] == 2])
        assert [(e[1], e[2], e[3]) for e in evs[:3]] == [(123, 45, 1), (0, 100, 1), (200, 300, 1)], evs

        # A letter gives two KeyDown (code, then character); an arrow exactly one.
        before = len(events(p))
        x.key("a")
        x.key("Left")
        x.key("Return")
        import time
        time.sleep(0.5)  # room for an event too many
        keys = wait_events(p, 8, lambda evs: [(e[0], e[4]) for e in evs[before:] if e[0] in (1, 3)])
        assert keys == [(1, 65), (1, 97), (3, 65), (1, 316), (3, 316), (1, 13), (1, 13), (3, 13)], keys

        # A double click: down, up, a NoEvent for the second press, up.
        before = len(events(p))
        x.move(ox + 50, oy + 150)
        x.xdotool("click", "--repeat", "2", "--delay", "80", "1")
        time.sleep(0.5)  # room for an event too many
        seq = wait_events(p, 4, lambda evs: [e[0] for e in evs[before:] if e[0] != 5])
        assert seq == [2, 4, 0, 4], seq

        # The close box ends the program at once.
        x.close_box(wid)
        assert p.wait_exit(10) == 0
        assert "Dying...." in p.stderr()


main_guard(test)
