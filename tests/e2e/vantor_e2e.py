"""End-to-end test rig: a private X server, real X input, screenshots.

Usage in a test script:

    from vantor_e2e import XSession, run_dir
    with XSession() as x:
        prog = x.start(run_dir() + "/metro1", cwd=run_dir())
        prog.wait_output(r"Cliquez", timeout=10)
        win = x.wait_window("^Vantor$")
        ox, oy = x.canvas_origin(win)           # screen position of drawing pixel (0, 0)
        x.click(ox + 100, oy + 50)
        shot = x.screenshot()
        assert shot.pixel(ox + 10, oy + 10) == (255, 0, 0)
        code = prog.wait_exit(timeout=10)

Everything is bounded in time and every process started is killed on exit.
"""

import ctypes
import os
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time

SCREEN_W, SCREEN_H = 1280, 1024

# The library's eight colours, as a screenshot shows them.
WHITE, BLACK = (255, 255, 255), (0, 0, 0)
RED, GREEN, BLUE = (255, 0, 0), (0, 255, 0), (0, 0, 255)
YELLOW, CYAN, MAGENTA = (255, 255, 0), (0, 255, 255), (255, 0, 255)


def run_dir():
    return os.environ.get("VANTOR_RUN_DIR", os.path.join(os.getcwd(), "build", "run"))


def build_dir():
    return os.environ.get("VANTOR_BUILD_DIR", os.path.join(os.getcwd(), "build"))


def sanitized_build():
    """True when the programs under test are built with AddressSanitizer and
    UBSan (VANTOR_SANITIZE): their code then runs about twice as slowly."""
    try:
        with open(os.path.join(build_dir(), "CMakeCache.txt")) as f:
            return "VANTOR_SANITIZE:BOOL=ON" in f.read()
    except OSError:
        return False


def tool(name):
    """Path of a helper tool built in the build tree (tools/)."""
    return os.path.join(build_dir(), "tools", name)


class Screenshot:
    def __init__(self, data, width, height):
        self.data, self.width, self.height = data, width, height

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def region(self, x, y, w, h):
        """Rows of pixels of a rectangle, as a list of lists of (r, g, b)."""
        return [[self.pixel(x + c, y + r) for c in range(w)] for r in range(h)]

    def count(self, x, y, w, h, colour):
        return sum(1 for r in range(h) for c in range(w) if self.pixel(x + c, y + r) == tuple(colour))

    def save_png(self, path):
        subprocess.run(["convert", "-size", "%dx%d" % (self.width, self.height), "-depth", "8",
                        "rgb:-", path], input=bytes(self.data), check=True, timeout=20)


def ink(shot, origin, left, top, width, height, colour=BLACK):
    """Number of pixels of one colour in a rectangle given in window coordinates (origin: the canvas's place)."""
    return shot.count(origin[0] + left, origin[1] + top, width, height, colour)


_libc = ctypes.CDLL(None, use_errno=True)


def cpu_seconds(pid):
    """User and system time of a process so far, all its threads included.
    Read from the process's processor-time clock, which counts nanoseconds:
    /proc's counts are 10 ms clock ticks, so coarse that three of them over a
    3 s sample already make 1%."""
    clock = ctypes.c_int()
    if _libc.clock_getcpuclockid(pid, ctypes.byref(clock)) == 0:
        try:
            return time.clock_gettime(clock.value)
        except OSError:
            pass
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def cpu_used_over(pid, seconds):
    """Processor time a process uses during the next few seconds of wall time."""
    before = cpu_seconds(pid)
    time.sleep(seconds)
    return cpu_seconds(pid) - before


def lowest_cpu_share(pid, seconds=3.0, tries=3, enough=0.0):
    """A waiting process's share of a core over `seconds` of wall time. Other
    processes on the machine can only add to a sample: the lowest of up to
    `tries` samples is kept, stopping at the first below `enough`."""
    best = None
    for _ in range(tries):
        share = cpu_used_over(pid, seconds) / seconds
        best = share if best is None else min(best, share)
        if best < enough:
            break
    return best


class Program:
    """A program started under the test's X server; its output is collected as it comes.

    Each of its two streams is read by a thread of its own, at its own pace: a line may be read after a line the
    program printed later on the other stream, or after what it drew shows on the screen. A test that looks for lines
    of one stream after another event waits for them (wait_output, wait_text, wait_count). To check that a test does,
    run it with VANTOR_E2E_LAG_STDOUT or VANTOR_E2E_LAG_STDERR set to a number of seconds: the test then sees each
    line of that stream that much later, as if its reader had fallen behind, until the program has ended and all it
    wrote is read."""

    def __init__(self, args, env, cwd, stdin_data):
        self.proc = subprocess.Popen(
            ["stdbuf", "-oL", "-eL"] + list(args), cwd=cwd, env=env,
            stdin=subprocess.PIPE if stdin_data is not None else subprocess.DEVNULL,
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, start_new_session=True)
        self.out, self.err = [], []
        self._lag = {"stdout": float(os.environ.get("VANTOR_E2E_LAG_STDOUT") or 0),
                     "stderr": float(os.environ.get("VANTOR_E2E_LAG_STDERR") or 0)}
        self._lock = threading.Lock()
        self._readers = [threading.Thread(target=self._pump, args=(self.proc.stdout, self.out), daemon=True),
                         threading.Thread(target=self._pump, args=(self.proc.stderr, self.err), daemon=True)]
        for t in self._readers:
            t.start()
        if stdin_data is not None:
            self.send(stdin_data)

    def _pump(self, stream, sink):
        for chunk in iter(lambda: stream.readline(), b""):
            with self._lock:
                sink.append((time.monotonic(), chunk.decode("utf-8", "replace")))

    def _read(self, stream):
        """What the test sees of a stream so far (see VANTOR_E2E_LAG_* above)."""
        seen_before = time.monotonic() - self._lag[stream]
        all_read = not any(t.is_alive() for t in self._readers)
        with self._lock:
            lines = self.out if stream == "stdout" else self.err
            return "".join(text for read_at, text in lines if all_read or read_at <= seen_before)

    def send(self, text):
        """Write to the program's standard input."""
        try:
            self.proc.stdin.write(text.encode())
            self.proc.stdin.flush()
        except (BrokenPipeError, ValueError):
            pass

    def close_stdin(self):
        try:
            self.proc.stdin.close()
        except (BrokenPipeError, ValueError, AttributeError):
            pass

    def stdout(self):
        return self._read("stdout")

    def stderr(self):
        return self._read("stderr")

    def wait_output(self, pattern, timeout=10, stream="stdout"):
        """Waits until the output matches the regular expression; returns the match."""
        m = re.search(pattern, self.wait_text(lambda seen: re.search(pattern, seen), timeout, stream))
        if m:
            return m
        raise AssertionError("no %r on %s within %ss; stdout=%r stderr=%r"
                             % (pattern, stream, timeout, self.stdout()[-2000:], self.stderr()[-2000:]))

    def wait_text(self, holds, timeout=10, stream="stdout"):
        """Waits until holds(text) is true of a stream's text read so far, or the time is up, or the program has
        ended and all it wrote is read; returns the text then, for the test's own check."""
        deadline = time.time() + timeout
        while True:
            text = self._read(stream)
            if holds(text) or time.time() >= deadline:
                return text
            if self.proc.poll() is not None:
                self.drain()
                return self._read(stream)
            time.sleep(0.02)

    def wait_count(self, text, count, timeout=10, stream="stdout"):
        """Waits until a stream holds `text` `count` times (see wait_text); returns how many times it holds it then.
        A test that expects exactly `count` compares the result, so that a line too many still fails."""
        return self.wait_text(lambda seen: seen.count(text) >= count, timeout, stream).count(text)

    def wait_exit(self, timeout=10):
        try:
            code = self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            raise AssertionError("program did not end within %ss; stdout=%r stderr=%r"
                                 % (timeout, self.stdout()[-2000:], self.stderr()[-2000:]))
        for t in self._readers:
            t.join(timeout=2)
        return code

    def running(self):
        return self.proc.poll() is None

    def drain(self, timeout=2):
        """Once the program has ended, waits until everything it wrote has been read."""
        if self.proc.poll() is not None:
            for t in self._readers:
                t.join(timeout=timeout)

    def kill(self):
        if self.proc.poll() is None:
            try:
                os.killpg(self.proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.proc.wait(timeout=5)


class XSession:
    """A private Xvfb server for one test; closed with everything it started."""

    def __init__(self, width=SCREEN_W, height=SCREEN_H):
        self.width, self.height = width, height
        self.programs = []

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (self.width, self.height),
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(write_end)
        number = b""
        deadline = time.time() + 20
        while not number.endswith(b"\n") and time.time() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip():
            self.server.kill()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.display, NO_AT_BRIDGE="1", GTK_A11Y="none")
        self.env.pop("WAYLAND_DISPLAY", None)
        return self

    def __exit__(self, *exc):
        for p in self.programs:
            p.kill()
        self.server.terminate()
        try:
            self.server.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.server.kill()
        return False

    # -- programs -------------------------------------------------------------
    def start(self, program, *args, cwd=None, stdin=None, env=None):
        """Starts a program on this display. stdin: text to send, or "" to keep a pipe open."""
        e = dict(self.env)
        if env:
            e.update(env)
        p = Program([program] + list(args), e, cwd or run_dir(), stdin)
        self.programs.append(p)
        return p

    def xdotool(self, *args, timeout=10):
        r = subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env, capture_output=True,
                           text=True, timeout=timeout)
        return r.stdout.strip()

    # -- windows --------------------------------------------------------------
    def wait_window(self, title_regex, timeout=15):
        """Waits for a visible window whose title matches; returns its X id (settled 0.3 s)."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            ids = self.xdotool("search", "--onlyvisible", "--name", title_regex).split()
            if ids:
                time.sleep(0.3)
                return ids[-1]
            time.sleep(0.05)
        raise AssertionError("no window %r within %ss" % (title_regex, timeout))

    def window_gone(self, wid, timeout=10):
        deadline = time.time() + timeout
        while time.time() < deadline:
            r = subprocess.run(["xwininfo", "-id", str(wid)], env=self.env, capture_output=True, timeout=5)
            if r.returncode != 0 or b"IsUnMapped" in r.stdout:
                return True
            time.sleep(0.05)
        return False

    def geometry(self, wid):
        """(x, y, width, height) of a window on the screen."""
        out = self.xdotool("getwindowgeometry", "--shell", wid)
        v = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        return int(v["X"]), int(v["Y"]), int(v["WIDTH"]), int(v["HEIGHT"])

    def canvas_origin(self, wid, tabbed=False):
        """Screen position of drawing pixel (0, 0) of a one-page window (centred with a 15-pixel margin)."""
        x, y, w, h = self.geometry(wid)
        return x + 15, y + 15

    def focus(self, wid):
        self.xdotool("windowfocus", "--sync", wid)

    def cover_and_uncover(self, wid, env=None):
        """Covers the window with another one and takes that away: the window then repaints in full."""
        gx, gy, _, _ = self.geometry(wid)
        cover = self.start(build_dir() + "/win/probes/probe_basic", "cover", env=env)
        cover.wait_output("ready")
        cwid = self.wait_window("^cover$")
        self.xdotool("windowmove", "--sync", cwid, gx, gy)
        time.sleep(0.3)
        cover.kill()
        self.window_gone(cwid)

    def close_box(self, wid):
        """Presses the window's close box (sends WM_DELETE_WINDOW, as a window manager does)."""
        subprocess.run([tool("xclose"), str(wid)], env=self.env, check=True, timeout=10)

    # -- input ----------------------------------------------------------------
    def move(self, x, y):
        # "--sync" waits for the pointer to move, which never happens when it is there already.
        out = self.xdotool("getmouselocation", "--shell")
        here = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        if (int(here.get("X", -1)), int(here.get("Y", -1))) != (int(x), int(y)):
            self.xdotool("mousemove", "--sync", x, y)

    def click(self, x, y, button=1):
        self.move(x, y)
        self.xdotool("click", button)

    def key(self, *names, wid=None, delay_ms=30):
        """Presses keys by their X names (a, Return, Left, shift+b, F1 ...)."""
        args = ["key", "--delay", delay_ms]
        if wid:
            args += ["--window", wid]
        self.xdotool(*(args + list(names)))

    def type(self, text, delay_ms=30):
        self.xdotool("type", "--delay", delay_ms, text)

    # -- screen ---------------------------------------------------------------
    def screenshot(self):
        r = subprocess.run(["import", "-display", self.display, "-window", "root", "-depth", "8", "rgb:-"],
                           env=self.env, capture_output=True, timeout=30)
        if r.returncode != 0 or len(r.stdout) != 3 * self.width * self.height:
            raise AssertionError("screenshot failed: %r" % r.stderr[-500:])
        return Screenshot(r.stdout, self.width, self.height)

    def wait_pixel(self, x, y, colour, timeout=10):
        """Waits until the screen pixel (x, y) has the colour; returns the last screenshot."""
        deadline = time.time() + timeout
        shot = None
        while time.time() < deadline:
            shot = self.screenshot()
            if shot.pixel(x, y) == tuple(colour):
                return shot
            time.sleep(0.1)
        raise AssertionError("pixel (%d, %d) is %r, not %r after %ss"
                             % (x, y, shot.pixel(x, y) if shot else None, tuple(colour), timeout))

    def wait_until(self, predicate, timeout=10, what="condition"):
        """Takes screenshots until predicate(shot) is true; returns that screenshot."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            shot = self.screenshot()
            if predicate(shot):
                return shot
            time.sleep(0.1)
        raise AssertionError("%s not met within %ss" % (what, timeout))


def main_guard(test):
    """Runs a test function; prints a CTest-friendly result and exits with 0 or 1."""
    # Stopped from outside (a run cut short, a terminal closed), the test still
    # leaves through its sessions, which close their X server and programs.
    def leave(number, _frame):
        sys.exit(128 + number)
    signal.signal(signal.SIGTERM, leave)
    signal.signal(signal.SIGHUP, leave)
    try:
        test()
    except Exception as e:  # noqa: BLE001 - any failure fails the test
        import traceback
        traceback.print_exc()
        print("FAILED:", e)
        sys.exit(1)
    print("PASSED")
    sys.exit(0)
