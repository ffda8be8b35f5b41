"""blubo1 for one player under a real X server: title, moves and turns of the pair, a game
played to its loss, the end after "FIN"."""
from vantor_e2e import XSession, main_guard, run_dir
from blubo1_screen import Blubo1Screen, shot_path


def test():
    with XSession() as x:
        prog = x.start(run_dir() + "/blubo1", cwd=run_dir())
        win = x.wait_window("^Vantor$")
        x.focus(win)
        screen = Blubo1Screen(x, win)
        screen.wait(screen.title_shown, "title screen")

        # Keys other than 1 and 2 leave the title screen as it is.
        x.key("a", "3", "space", "Return", "Left")
        shot = x.screenshot()
        for _ in range(5):
            shot = x.screenshot()
            assert screen.title_shown(shot) and not screen.frame_shown(shot), "the title took a wrong key"

        x.key("1")
        shot = screen.wait(screen.frame_shown, "the well after choosing one player")
        shot.save_png(shot_path("blubo1_one_player_start.png"))
        assert not screen.frame_shown(shot, player=2), "a one-player game shows only one well"

        # The new pair stands in column 5, upright; each arrow moves it one column; up turns it.
        cells = screen.wait_pair_in([5], "the new pair in column 5")
        assert cells[0][0] + 1 == cells[1][0], cells
        x.key("Left")
        screen.wait_pair_in([4], "the pair one column left")
        x.key("Right", "Right")
        screen.wait_pair_in([6], "the pair two columns right")
        x.key("Up")
        cells = screen.wait_pair_in([5, 6], "the pair turned: second blob left of the pivot")
        assert cells[0][0] == cells[1][0], "a turned pair lies in one row: %r" % (cells,)

        # Dropping pair after pair fills the well up to its top row.
        loser, shot, answered = screen.play_to_loss("Down")
        shot.save_png(shot_path("blubo1_one_player_lost.png"))
        assert loser == 1 and not answered

        # The message is shown twice (the next match sees the full well again), then "FIN".
        x.key("Left")
        x.key("Left")
        shot = screen.wait(screen.fin_shown, '"FIN" after the loss')
        shot.save_png(shot_path("blubo1_one_player_fin.png"))
        assert prog.running(), "the game waits for a key on FIN"
        x.key("Left")
        prog.wait_output("Please click to terminate Vantor", timeout=10)
        x.click(screen.ox + 300, screen.oy + 200)
        code = prog.wait_exit(timeout=10)
        assert code == 0, "exit code %r" % code
        assert "Vantor Error" not in prog.stderr(), prog.stderr()


main_guard(test)
