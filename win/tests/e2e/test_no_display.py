"""Without a display the first window request says so and ends the program:
the toolkit's own line comes first, then the library's."""
import os
import re
import subprocess
from vantor_e2e import build_dir, main_guard


def test():
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    r = subprocess.run([build_dir() + "/win/probes/probe_basic"], env=env, capture_output=True, text=True, timeout=20)
    assert r.returncode == 1, (r.returncode, r.stderr)
    assert "Vantor Fatal: " in r.stderr, r.stderr
    toolkit = r"\d\d:\d\d:\d\d: Error: Unable to initialize GTK\+, is DISPLAY set properly\?\n"
    library = r"Vantor Fatal: cannot open the display: the window system did not start \(is DISPLAY set\?\)\n"
    assert re.fullmatch(toolkit + library, r.stderr), r.stderr
    assert "ready" not in r.stdout


main_guard(test)
