"""After a second window closes, keys reach the window that stays (even with no window manager)."""
from vantor_e2e import XSession, build_dir, main_guard


def test():
    with XSession() as x:
        p = x.start(build_dir() + "/win/probes/probe_focus")
        p.wait_output("click the plan")
        plan = x.wait_window("^plan$")
        px, py = x.canvas_origin(plan)
        x.click(px + 50, py + 50)
        p.wait_output("keys")
        assert x.window_gone(plan)
        x.key("Right")
        p.wait_output(r"key 318")
        assert p.wait_exit(10) == 0


main_guard(test)
