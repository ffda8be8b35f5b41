"""What may stand where the podium file goes, at a game's end. A named pipe:
the game no longer hangs there; the podium is printed, a line says why it is
not saved, and the pipe is left as it was. A damaged file whose backup place
is taken by a folder: the line says that the backup is the trouble, and the
file is left as it was. A file-size limit smaller than the podium: the game
is not killed mid-write, the line says why, and the old file is left whole."""
import errno
import os
import stat
import tempfile

from vantor_e2e import XSession, main_guard
from tumblok_screen import end_with_click, play_to_the_end


def game_ends_with(x, cwd, line, under=()):
    """Plays a short game (ten rows at level 10, no name typed) to its end and
    waits for this line on standard error."""
    prog, wid, origin = play_to_the_end(x, cwd, "10\n10\n", close_input=True, under=under)
    prog.wait_output(r"Podium des hiscores:\n", timeout=120)
    prog.wait_output(line, timeout=10, stream="stderr")
    end_with_click(x, prog, origin)
    return prog


def pipe_in_place(x):
    with tempfile.TemporaryDirectory() as cwd:
        pipe = os.path.join(cwd, "hiscore.txt")
        os.mkfifo(pipe)
        prog = game_ends_with(x, cwd, r"Impossible de lire hiscore\.txt: le podium n'y est pas enregistre "
                                      r"\(ce n'est pas un fichier ordinaire\)\n")
        assert "Tumblok d'Or:      Anonyme" in prog.stdout(), prog.stdout()
        assert stat.S_ISFIFO(os.lstat(pipe).st_mode)
        assert os.listdir(cwd) == ["hiscore.txt"]


def folder_in_the_backups_place(x):
    with tempfile.TemporaryDirectory() as cwd:
        damaged = "900 5 50 Alice 500x 3 30 Bob"
        with open(os.path.join(cwd, "hiscore.txt"), "w") as f:
            f.write(damaged)
        os.mkdir(os.path.join(cwd, "hiscore.txt.bak"))
        game_ends_with(x, cwd, r"Impossible d'enregistrer le podium dans hiscore\.txt: hiscore\.txt\.bak: \w.*\n")
        with open(os.path.join(cwd, "hiscore.txt")) as f:
            assert f.read() == damaged
        assert sorted(os.listdir(cwd)) == ["hiscore.txt", "hiscore.txt.bak"]


def a_file_size_limit(x):
    with tempfile.TemporaryDirectory() as cwd:
        old = "900 5 50 Alice 500 3 30 Bob 100 1 10 Carl"
        with open(os.path.join(cwd, "hiscore.txt"), "w") as f:
            f.write(old)
        # Files of 16 bytes at most: the new podium cannot be written whole.
        game_ends_with(x, cwd, r"Impossible d'enregistrer le podium dans hiscore\.txt: %s\n" % os.strerror(errno.EFBIG),
                       under=("prlimit", "--fsize=16"))
        with open(os.path.join(cwd, "hiscore.txt")) as f:
            assert f.read() == old
        assert os.listdir(cwd) == ["hiscore.txt"]


def test():
    with XSession() as x:
        pipe_in_place(x)
    with XSession() as x:
        folder_in_the_backups_place(x)
    with XSession() as x:
        a_file_size_limit(x)


main_guard(test)
