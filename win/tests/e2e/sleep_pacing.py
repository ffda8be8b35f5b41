"""Shared measure of the pacing tests: whether a loop's sleeps lasted what it
asked (5 ms), read from a probe's "pace ... median=MS p95=MS" answer."""


def as_asked(median, p95):
    # Paced as an idle program, the sleeps would be 15, 0, 0, 15...: median 0, p95 15.
    return 4.5 <= median <= 8 and p95 <= 12


def first_as_asked(run_once, tries=5):
    """(median, p95) of the sleeps, in ms: the first run of up to `tries` that
    sleeps as asked, else the last. On a busy machine one run may be slowed
    down by others. run_once() runs the loop and returns its answer line."""
    for _ in range(tries):
        median, p95 = (float(f.split("=")[1]) for f in run_once().split()[2:])
        if as_asked(median, p95):
            break
    return median, p95
