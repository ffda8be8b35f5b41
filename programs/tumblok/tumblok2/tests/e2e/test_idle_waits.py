"""tumblok2's waits cost almost no processor, though the program polls as it
was written: paused (a sleep of 5 ms, the piece drawn again where it stands,
a look at the keys) and at "CONTINUE ?   O/N" (a sleep of 1 ms and a look at
the keys), the process uses under 2% of a core over 3 s; the held piece stays
shown, and the answer is still taken at once."""
import time

from vantor_e2e import XSession, run_dir, main_guard, lowest_cpu_share, sanitized_build
from tumblok2_screen import falling_piece, ink, play_until_the_end

# Of a core, over 3 s; instrumented code runs about twice as slowly.
SHARE = 0.02 * (2 if sanitized_build() else 1)


def test():
    with XSession() as x:
        prog = x.start(run_dir() + "/tumblok2")
        wid = x.wait_window("^Vantor$")
        origin = x.canvas_origin(wid)
        x.focus(wid)

        falling_piece(x, origin, timeout=8)  # the first piece is in the well
        x.key("p", wid=wid)
        time.sleep(0.3)
        held = falling_piece(x, origin)
        share = lowest_cpu_share(prog.proc.pid, tries=5, enough=SHARE)
        print("paused: %.1f%% of a core" % (100 * share))
        assert share < SHARE, "paused, the game keeps %.1f%% of a core busy" % (100 * share)
        assert falling_piece(x, origin) == held
        x.key("p", wid=wid)

        play_until_the_end(x, wid, origin)
        x.wait_until(lambda s: ink(s, origin, 40, 80, 120, 18) == 0 and ink(s, origin, 40, 210, 120, 18) > 30,
                     timeout=8, what="CONTINUE ?")
        share = lowest_cpu_share(prog.proc.pid, tries=5, enough=SHARE)
        print("at CONTINUE ?: %.1f%% of a core" % (100 * share))
        assert share < SHARE, "waiting for O or N keeps %.1f%% of a core busy" % (100 * share)

        x.key("n", wid=wid)
        prog.wait_output(r"Please click to terminate Vantor", timeout=5)
        ox, oy = origin
        x.click(ox + 100, oy + 100)
        assert prog.wait_exit(timeout=10) == 0


main_guard(test)
