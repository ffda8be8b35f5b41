"""blubo1 for two players under a real X server: both wells, each player's keys move only
their own pair, a match played to a loss asks "Continuer?", and "n" on standard input ends
the game."""
from vantor_e2e import XSession, main_guard, run_dir
from blubo1_screen import Blubo1Screen, shot_path


def test():
    with XSession() as x:
        prog = x.start(run_dir() + "/blubo1", cwd=run_dir(), stdin="")
        win = x.wait_window("^Vantor$")
        x.focus(win)
        screen = Blubo1Screen(x, win)
        screen.wait(screen.title_shown, "title screen")

        x.key("2")
        screen.wait(lambda s: screen.frame_shown(s, 1) and screen.frame_shown(s, 2), "two wells")
        screen.wait_pair_in([5], "player 1's new pair in column 5", player=1)
        screen.wait_pair_in([5], "player 2's new pair in column 5", player=2)

        # F3 is player 2's left, the left arrow player 1's; F1 turns player 2's pair.
        x.key("F3")
        screen.wait_pair_in([4], "player 2's pair one column left", player=2)
        screen.wait_pair_in([5], "player 1's pair where it was", player=1)
        x.key("Left")
        screen.wait_pair_in([4], "player 1's pair one column left", player=1)
        x.key("F1")
        screen.wait_pair_in([3, 4], "player 2's pair turned", player=2)
        shot = screen.wait_pair_in([4], "player 1's pair not turned", player=1)

        loser, shot, answered = screen.play_to_loss("Down")
        shot.save_png(shot_path("blubo1_two_players_lost.png"))

        # The loss is acknowledged with a key; then the console is asked whether to go on.
        if not answered:
            x.key("Left")
        shot = screen.wait(screen.continue_asked, '"Continuer?"')
        shot.save_png(shot_path("blubo1_two_players_continue.png"))
        assert prog.running()

        prog.send("n\n")
        shot = screen.wait(screen.fin_shown, '"FIN" after the answer "n"')
        shot.save_png(shot_path("blubo1_two_players_fin.png"))
        x.key("Left")
        prog.wait_output("Please click to terminate Vantor", timeout=10)
        x.click(screen.ox + 300, screen.oy + 200)
        code = prog.wait_exit(timeout=10)
        assert code == 0, "exit code %r" % code
        assert "Vantor Error" not in prog.stderr(), prog.stderr()


main_guard(test)
