"""The toolkit's log, as the library sets it up: its debug and trace messages
are not printed, its errors, warnings and plain messages are, on standard
error."""
from vantor_e2e import XSession, build_dir, main_guard

PROBE = build_dir() + "/win/probes/probe_log"

PRINTED = {"error": True, "warning": True, "message": True, "debug": False, "trace": False}


def test():
    with XSession() as x:
        p = x.start(PROBE)
        p.wait_output("logged")
        assert p.wait_exit(10) == 0
        err = p.stderr()
        for level, printed in PRINTED.items():
            assert ("probe line: %s\n" % level in err) == printed, (level, err)
        # The levels the user is told about keep their mark.
        assert "Error: probe line: error\n" in err and "Warning: probe line: warning\n" in err, err


main_guard(test)
