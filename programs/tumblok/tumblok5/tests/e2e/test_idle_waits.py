"""tumblok5's level menu costs almost no processor, though the program reads
a key every 15 ms and blinks the level (written in black, 20 ms later in
white): the process uses under 2% of a core over 3 s, and the blinking
number still shows in both states."""
from vantor_e2e import XSession, run_dir, main_guard, lowest_cpu_share, sanitized_build
from tumblok5_screen import BLACK, choose_level, wait_for

# Of a core, over 3 s; instrumented code runs about twice as slowly.
SHARE = 0.02 * (2 if sanitized_build() else 1)


def test():
    with XSession() as x:
        prog = x.start(run_dir() + "/tumblok5")
        wid = x.wait_window("^Vantor$")
        origin = x.canvas_origin(wid)
        ox, oy = origin
        x.focus(wid)
        wait_for(x, lambda s: s.count(ox + 81, oy + 102, 250, 16, BLACK) > 100, 10, "the level menu")

        share = lowest_cpu_share(prog.proc.pid, tries=5, enough=SHARE)
        print("level menu: %.1f%% of a core" % (100 * share))
        assert share < SHARE, "the level menu keeps %.1f%% of a core busy" % (100 * share)

        # The number is black about 20 ms in 35: screenshots catch it both ways.
        seen = {x.screenshot().count(ox + 130, oy + 186, 30, 20, BLACK) > 0 for _ in range(30)}
        assert seen == {True, False}, "the level number does not blink: %r" % seen

        choose_level(x, wid, 0)
        x.close_box(wid)
        assert prog.wait_exit(timeout=10) == 0


main_guard(test)
