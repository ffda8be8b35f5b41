"""turtle2 end to end.

First run, in a directory holding the generated picture and command files
written by the test: answers off the menu are asked again alone, "AV 100"
draws a blue line up from the middle at the turtle's pace and leaves the
picture xor-drawn where the turtle stands, with nothing else left on the
canvas; the invitation is written over the drawing; a wrong word prints the
error line and the menu comes back; the last entry ends after a real click
with exit code 0.

Second run, with the project's own square file and no picture file: the
square is drawn with the plain stand-in picture and no error line on the
console, and closing the input ends the program with exit code 0.

Third run: a named pipe and a folder where command files go read as missing
files, a sparse file of 200 GB is refused as too large without being read,
and the menu comes back each time.
"""
import os
import shutil
import subprocess
import tempfile
import time

from vantor_e2e import BLACK, BLUE, RED, WHITE, XSession, cpu_used_over, main_guard, run_dir

SIZE = 700
PICTURE_SIZE = 64


def read_picture(path):
    """Rows of (r, g, b) of a picture file, read through ImageMagick."""
    data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True,
                          timeout=20).stdout
    assert len(data) == 3 * PICTURE_SIZE * PICTURE_SIZE, len(data)
    return [[tuple(data[3 * (PICTURE_SIZE * r + c):3 * (PICTURE_SIZE * r + c) + 3]) for c in range(PICTURE_SIZE)]
            for r in range(PICTURE_SIZE)]


def xor(src, dst):
    """The library's xor: drawing src on white gives src, white changes nothing."""
    return tuple(~(s ^ d) & 0xFF for s, d in zip(src, dst))


def make_workdir(command_files, picture=True, project_files=False):
    work = tempfile.mkdtemp(prefix="turtle2-e2e-")
    if picture:
        os.symlink(os.path.join(run_dir(), "tortue.png"), os.path.join(work, "tortue.png"))
    if project_files:
        os.symlink(os.path.join(run_dir(), "Logo3"), os.path.join(work, "Logo3"))
    else:
        os.mkdir(os.path.join(work, "Logo3"))
        for name, text in command_files.items():
            with open(os.path.join(work, "Logo3", name + ".txt"), "w") as f:
                f.write(text)
    return work


def start(x, work):
    prog = x.start(os.path.join(run_dir(), "turtle2"), cwd=work, stdin="")
    prog.wait_output(r"12: quitter\n", timeout=20)
    win = x.wait_window("^Vantor$")
    ox, oy = x.canvas_origin(win)
    return prog, win, ox, oy


def invitation_shown(x, ox, oy, timeout=10):
    """Waits for the red invitation to choose a file, written at (100, 10)."""
    return x.wait_until(lambda s: s.count(ox + 100, oy + 10, 250, 14, RED) > 50, timeout=timeout,
                        what="red invitation")


def line_picture_menu_error_and_quit(x):
    work = make_workdir({"1cercle": "AV 100\n", "carre": "AV 10 FOO AV 10\n"})
    try:
        prog, win, ox, oy = start(x, work)
        invitation_shown(x, ox, oy)
        prog.send("abc\n13\n-1\n")
        time.sleep(0.3)
        began = time.time()
        prog.send("0\n")
        prog.wait_output(r"FIN DE DESSIN\n", timeout=20)
        elapsed = time.time() - began
        assert elapsed >= 0.5, "100 steps took only %.2f s" % elapsed
        out = prog.stdout()
        assert out.endswith("12: quitter\n?: ?: ?: ?: AV 100 \n\nFIN DE DESSIN\n") or \
            "12: quitter\n?: ?: ?: ?: AV 100 \n\nFIN DE DESSIN\nChoisissez votre fichier:\n" in out, out
        assert out.count("Choisissez votre fichier:") <= 2

        prog.wait_output(r"FIN DE DESSIN\nChoisissez votre fichier:\n(.*\n){13}", timeout=10)
        shot = invitation_shown(x, ox, oy)
        shot.save_png(os.path.join(work, "line.png"))
        picture = read_picture(os.path.join(run_dir(), "tortue.png"))
        left, top = 350 - 32, 250 - 32

        def background(px, py):
            return BLUE if px == 350 and 250 <= py <= 350 else WHITE

        # The picture, xor-drawn over the line where the turtle stands, pixel for pixel.
        wrong = [(c, r) for r in range(PICTURE_SIZE) for c in range(PICTURE_SIZE)
                 if shot.pixel(ox + left + c, oy + top + r) != xor(picture[r][c], background(left + c, top + r))]
        assert not wrong, "picture differs at %r" % wrong[:10]
        assert sum(1 for row in picture for p in row if p != WHITE) > 300
        # The line from (350, 350) up to (350, 250), below the picture.
        for py in range(top + PICTURE_SIZE, 351):
            assert shot.pixel(ox + 350, oy + py) == BLUE, (py, shot.pixel(ox + 350, oy + py))
        # Nothing else: no picture left behind by the blinking, no line elsewhere.
        data, width = shot.data, shot.width
        white_row = b"\xff" * 3 * SIZE
        leftovers = []
        for py in range(40, SIZE):  # below the invitation
            start_at = 3 * ((oy + py) * width + ox)
            row = bytearray(data[start_at:start_at + 3 * SIZE])
            if top <= py < top + PICTURE_SIZE:
                row[3 * left:3 * (left + PICTURE_SIZE)] = b"\xff" * 3 * PICTURE_SIZE
            if 250 <= py <= 350:
                row[3 * 350:3 * 351] = b"\xff\xff\xff"
            if bytes(row) != white_row:
                leftovers.append(py)
        assert not leftovers, "stray pixels on rows %r" % leftovers[:10]

        # An unknown word: the error line, the end of the drawing and the menu again.
        prog.send("1\n")
        prog.wait_output(r"\?: AV 10 FOO AV 10 \nErreur dans le commande!!\n\nFIN DE DESSIN\n"
                         r"Choisissez votre fichier:\n(.*\n){13}", timeout=20)

        # The last entry waits for a click in the window, without using the processor.
        prog.send("12\n")
        prog.wait_output(r"Please click to terminate Vantor", timeout=10)
        time.sleep(0.3)
        assert prog.running()
        assert cpu_used_over(prog.proc.pid, 1.0) <= 0.2, "busy while waiting for the click"
        x.click(ox + 600, oy + 600)
        assert prog.wait_exit(timeout=10) == 0
        assert "Erreur" not in prog.stdout().split("FOO")[0]
        assert "Vantor Error" not in prog.stderr(), prog.stderr()
    finally:
        shutil.rmtree(work, ignore_errors=True)


def project_square_with_stand_in_then_end_of_input(x):
    work = make_workdir({}, picture=False, project_files=True)
    try:
        prog, win, ox, oy = start(x, work)
        assert prog.wait_count("tortue.png", 1, stream="stderr"), prog.stderr()
        prog.send("1\n")  # carre: a red square of side 200 around the middle
        prog.wait_output(r"FIN DE DESSIN\nChoisissez votre fichier:\n(.*\n){13}", timeout=30)
        out = prog.stdout()
        assert "Erreur" not in out and "Fenetre" not in out, out
        shot = invitation_shown(x, ox, oy)
        shot.save_png(os.path.join(work, "square.png"))
        for px, py in ((250, 350), (350, 250), (450, 350), (350, 450), (250, 251), (449, 450)):
            assert shot.pixel(ox + px, oy + py) == RED, (px, py, shot.pixel(ox + px, oy + py))
        assert shot.pixel(ox + 350, oy + 350) == WHITE
        # The stand-in, a black cross, stays where the turtle ends: the square's corner (250, 450).
        for px, py in ((252, 440), (262, 448), (240, 452)):
            assert shot.pixel(ox + px, oy + py) == BLACK, (px, py, shot.pixel(ox + px, oy + py))
        assert shot.pixel(ox + 250, oy + 440) == xor(BLACK, RED)
        prog.close_stdin()
        assert prog.wait_exit(timeout=10) == 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


def pipe_and_folder_read_as_missing_files(x):
    """A named pipe and a folder in command files' places read as missing files
    do: an empty line, the end of the drawing and the menu again (the pipe used
    to block the program). A sparse file of 200 GB takes the same course with
    the line that says it is too large (it used to be read until memory ran out)."""
    work = make_workdir({})
    try:
        os.mkfifo(os.path.join(work, "Logo3", "1cercle.txt"))
        os.mkdir(os.path.join(work, "Logo3", "carre.txt"))
        with open(os.path.join(work, "Logo3", "chateau.txt"), "wb") as f:
            f.truncate(200 << 30)
        prog, win, ox, oy = start(x, work)
        replies = ""
        # cercles.txt is missing.
        for choice, reply in (("0", ""), ("1", ""), ("2", ""), ("3", "Le ficher est trop grand")):
            prog.send(choice + "\n")
            replies += r"\?: %s\n\nFIN DE DESSIN\nChoisissez votre fichier:\n(.*\n){13}" % reply
            prog.wait_output(replies, timeout=10)
        prog.close_stdin()
        assert prog.wait_exit(timeout=10) == 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


def test():
    with XSession() as x:
        line_picture_menu_error_and_quit(x)
    with XSession() as x:
        project_square_with_stand_in_then_end_of_input(x)
    with XSession() as x:
        pipe_and_folder_read_as_missing_files(x)


main_guard(test)
