"""Every misuse prints its line, in the order of the state checks, and never crashes."""
import re
from vantor_e2e import XSession, build_dir, main_guard

PROBE = build_dir() + "/win/probes/probe_states"


def test():
    with XSession() as x:
        p = x.start(PROBE)
        code = p.wait_exit(30)
        err = p.stderr()
        assert code == 0, (code, err)
        expected = [
            "-- before start",
            "Vantor Error: Vantor not initialized!",   # DrawLine
            "Vantor Error: Vantor not initialized!",   # TerminateVantor(true): no prompt
            "Vantor Error: No current window!",        # GetMouse checks the window first
            "GetMouse=0",
            "Vantor Error: Vantor not initialized!",   # OffscreenBitmap before start
            "empty=1",
            "Cannot NoRefreshPop : Empty Stack",
            "depth=0",
            "-- running",
            "Vantor Error: Bad SubWindow ID",
            "Vantor Error: Bad Sub Window ID",
            "Vantor warning: xorMode not implemented in DrawString",
            "Vantor Error: No current window!",        # FillRect after closing the current window
            "Vantor Error: Bad window",                # closing it again
            "Vantor Error: Bad window",                # a null handle
            "Vantor Error: Bad window",                # showing a closed window
            "Vantor Error: No current window!",        # GetEvent: ev untouched
            "untouched=1",
            "-- terminated",
            "Vantor Error: Vantor terminated!",
            "Vantor Error: Vantor terminated!",
            "Vantor Error: Vantor terminated!",
            "open=(nil)",
            "-- end",
        ]
        lines = [l for l in err.splitlines() if l.strip()]
        assert lines == expected, "\n".join(lines)
        assert "Please click" not in p.stdout()


main_guard(test)
