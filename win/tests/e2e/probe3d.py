"""Shared helpers of the 3D end-to-end tests: the probe_3d program driven by
commands on its standard input, and measures of what a 3D page shows."""
import os
import re
import time

from vantor_e2e import build_dir

PAGE = 330  # a 300x300 window's page: the frame's whole client area


def probe_path():
    return os.path.join(build_dir(), "win", "probes", "probe_3d")


class Probe:
    def __init__(self, x):
        self.x = x
        self.prog = x.start(probe_path(), stdin="")
        self.sent = 0

    def do(self, *commands, timeout=20):
        """Sends commands one by one, each waited for ("ok <command>")."""
        for c in commands:
            self.prog.send(c + "\n")
            self.sent += 1
            deadline = time.time() + timeout
            answered = lambda: self.prog.stdout().count("\nok ") + self.prog.stdout().startswith("ok ") >= self.sent
            while time.time() < deadline:
                if answered():
                    break
                if not self.prog.running():
                    # Its last answer may still be on its way from the pipe.
                    self.prog.drain()
                    if answered():
                        break
                    raise AssertionError("probe ended during %r: %r" % (c, self.prog.stderr()[-2000:]))
                time.sleep(0.02)
            else:
                raise AssertionError("no answer to %r; stderr=%r" % (c, self.prog.stderr()[-2000:]))

    def open(self, name, kind, x, y):
        self.do("open %s %s %d %d" % (name, kind, x, y))
        wid = self.x.wait_window("^%s$" % name)
        gx, gy, _, _ = self.x.geometry(wid)
        return wid, gx, gy

    def events(self):
        before = len(self.prog.stdout())
        self.do("events")
        text = self.prog.stdout()[before:]
        return [dict(kv.split("=") for kv in line.split()[1:])
                for line in text.splitlines() if line.startswith("event ")]


def wait_events(p, pred, what, timeout=5):
    """Collects the probe's queued events until pred(all collected so far) holds."""
    deadline = time.time() + timeout
    seen = []
    while time.time() < deadline:
        seen += p.events()
        if pred(seen):
            return seen
        time.sleep(0.1)
    raise AssertionError("%s: %r" % (what, seen))


def span(shot, ox, oy, colour_test, row=None, column=None):
    """(first, last) page pixel along the middle row (or a given row or column)
    whose colour passes colour_test; None when no pixel does."""
    hits = []
    if column is None:
        r = PAGE // 2 if row is None else row
        hits = [c for c in range(PAGE) if colour_test(shot.pixel(ox + c, oy + r))]
    else:
        hits = [r for r in range(PAGE) if colour_test(shot.pixel(ox + column, oy + r))]
    return (hits[0], hits[-1]) if hits else None


def width(shot, ox, oy, colour_test, **kw):
    s = span(shot, ox, oy, colour_test, **kw)
    return 0 if s is None else s[1] - s[0] + 1


def near(colour, target, tol=12):
    return all(abs(a - b) <= tol for a, b in zip(colour, target))


def is_red(p):
    return p[0] > 150 and p[1] < 60 and p[2] < 60


def is_black(p):
    return max(p) < 20


def wait_shot(x, predicate, what, timeout=10):
    return x.wait_until(predicate, timeout=timeout, what=what)


def steady_width(x, ox, oy, colour_test, timeout=10):
    """The width of what passes colour_test once three screenshots in a row agree:
    a request's repaint may land a little after its answer."""
    deadline = time.time() + timeout
    last, same = None, 0
    while time.time() < deadline:
        w = width(x.screenshot(), ox, oy, colour_test)
        same = same + 1 if w == last and w > 0 else 0
        if same >= 2:
            return w
        last = w
        time.sleep(0.15)
    raise AssertionError("the picture never settled (last width %r)" % last)


def wait_stderr_count(prog, text, count, timeout=5):
    """Standard error is read apart from standard output: wait for its lines."""
    return prog.wait_count(text, count, timeout, stream="stderr")


def toolkit_lines(prog):
    """The toolkit's warnings and critical lines among what the program printed."""
    return [line for line in prog.stderr().splitlines() if "-CRITICAL **" in line or "-WARNING **" in line]


def end_quietly(p, what):
    """Ends the probe, which must exit with 0 having printed neither a toolkit warning nor a library line."""
    p.do("terminate")
    assert p.prog.wait_exit(10) == 0
    # Read once the program has ended: every line it printed is there.
    assert not toolkit_lines(p.prog), (what, toolkit_lines(p.prog))
    assert "Vantor" not in p.prog.stderr(), p.prog.stderr()
