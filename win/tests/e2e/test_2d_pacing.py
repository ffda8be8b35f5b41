"""A 2D animation's sleeps last what it asks, whether it draws before or after
its look at the queue: a FillRect in a new colour, GetEvent(0), SleepMs(5)
sleeps 5 ms at every pass, not a whole polling period now and then and nothing
in between. A loop that only draws what already stands while it polls for a
key keeps its processor share under 1% (2% in a sanitized build, whose code
runs about twice as slowly). The share is read from the process's
processor-time clock, in nanoseconds."""
import time

from sleep_pacing import as_asked, first_as_asked
from vantor_e2e import XSession, build_dir, lowest_cpu_share, main_guard, sanitized_build

PROBE = build_dir() + "/win/probes/probe_pacing"
PASSES = 200
SHARE = 0.01 * (2 if sanitized_build() else 1)


def paced(prog, order):
    """(median, p95) of the sleeps of the loop in that order, in ms."""
    answers = lambda: [l for l in prog.stdout().splitlines() if l.startswith("pace %s " % order)]

    def run_once():
        before = len(answers())
        prog.send("pace %s %d\n" % (order, PASSES))
        deadline = time.time() + 60
        while len(answers()) <= before:
            assert time.time() < deadline and prog.running(), "no answer to pace %s" % order
            time.sleep(0.05)
        return answers()[-1]
    return first_as_asked(run_once)


def test():
    with XSession() as x:
        prog = x.start(PROBE, stdin="")
        prog.wait_output("ready")
        x.wait_window("^pacing$")
        results = {order: paced(prog, order) for order in ("lookfirst", "drawfirst")}
        for order, (median, p95) in results.items():
            print("%s: median %.2f ms, p95 %.2f ms" % (order, median, p95))
        slow = {order: r for order, r in results.items() if not as_asked(*r)}
        assert not slow, slow

        prog.send("idle 12\n")
        share = lowest_cpu_share(prog.proc.pid, seconds=3.0, tries=3, enough=SHARE)
        print("polling for a key: %.2f%% of a processor" % (100 * share))
        assert share < SHARE, share
        prog.wait_output("idle done", timeout=30)
        prog.send("quit\n")
        assert prog.wait_exit(10) == 0


main_guard(test)
