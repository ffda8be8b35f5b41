"""The close box ends a program even while it waits for a line on standard input."""
from vantor_e2e import XSession, build_dir, main_guard


def test():
    with XSession() as x:
        p = x.start(build_dir() + "/win/probes/probe_stdin", stdin="")
        p.wait_output("reading")
        wid = x.wait_window("^stdin$")
        x.close_box(wid)
        assert p.wait_exit(10) == 0
        assert p.stderr().strip() == "Dying....", p.stderr()


main_guard(test)
