"""The rig starts a private X server, takes screenshots and cleans up."""
from vantor_e2e import XSession, main_guard


def test():
    with XSession() as x:
        shot = x.screenshot()
        assert (shot.width, shot.height) == (1280, 1024)
        assert x.display.startswith(":")


main_guard(test)
