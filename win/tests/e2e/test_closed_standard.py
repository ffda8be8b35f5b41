"""A program started with standard descriptors closed: the library holds them
from its first window on, so the window toolkit's own files (its connection to
the X server among them) and any file opened later take numbers above 2. A
line printed to a closed standard output goes nowhere, and a picture saved to
it is refused as for any descriptor that is not open."""
from vantor_e2e import XSession, build_dir, main_guard

PROBE = build_dir() + "/win/probes/probe_closed_standard"

# The shell's redirections that close descriptors, and the descriptors the library then holds.
ROWS = [(">&-", [1]), ("<&- >&-", [0, 1])]


def test():
    with XSession() as x:
        for redirections, closed in ROWS:
            p = x.start("/bin/sh", "-c", 'exec "$0" ' + redirections, PROBE)
            p.wait_output("drawn", stream="stderr")
            assert p.wait_exit(10) == 0, (redirections, p.stderr())
            err = p.stderr()
            folder = int(err.split("a folder opened after the window: descriptor ")[1].split("\n")[0])
            assert folder > 2, (redirections, err)
            for fd in range(3):
                state = "held" if fd in closed else "open"
                assert "descriptor %d: %s\n" % (fd, state) in err, (redirections, err)
            assert "Caught exception: unable to open image `/proc/self/fd/1': No such file or directory\n" in err, err
            assert "saved: no\n" in err, err


main_guard(test)
