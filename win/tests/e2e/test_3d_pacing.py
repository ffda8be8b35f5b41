"""A 3D animation that polls and sleeps: GetEvent(0), a change of what the page
shows, SleepMs(5), or the change first, then PollKey(), then the sleep. Each
change counts as activity until the next sleep, as a 2D drawing that changes
pixels does, so every sleep lasts what was asked instead of coming in bursts
(a whole polling period, then none)."""
from vantor_e2e import XSession, main_guard
from probe3d import PAGE, Probe
from sleep_pacing import as_asked, first_as_asked

MID = PAGE // 2
RED = (255, 0, 0)
PASSES = 120


def paced(p, what, order):
    """(median, p95) of the sleeps of the loop changing `what`, in ms."""
    def run_once():
        p.do("pace %s m %d %s" % (what, PASSES, order), timeout=60)
        return [l for l in p.prog.stdout().splitlines() if l.startswith("pace %s " % what)][-1]
    return first_as_asked(run_once)


def test():
    with XSession() as x:
        p = Probe(x)
        _, ox, oy = p.open("P", "manual", 0, 0)
        p.do("cube m 255 0 0", "show m", "camera 0 0 10 0 0 -1 1")
        x.wait_pixel(ox + MID, oy + MID, RED)
        results = {(what, order): paced(p, what, order)
                   for what in ("camera", "color", "ambient", "showhide") for order in ("lookfirst", "drawfirst")}
        for (what, order), (median, p95) in results.items():
            print("%s, %s: median %.2f ms, p95 %.2f ms" % (what, order, median, p95))
        slow = {what: r for what, r in results.items() if not as_asked(*r)}
        assert not slow, slow


main_guard(test)
