"""turtle1 end to end: a command file chosen on standard input is drawn in the
window, a pause waits for a real click, the menu comes back, and the last entry
ends the program with exit code 1. A second run stops on a wrong line with exit
code 0 after showing that a square drawn twice in xor mode has vanished.
Closing the input, or an input of endless zero bytes, ends the program.
A named pipe or a folder in a command file's place ends the program at once
with exit code 1, as a missing file does; so does a sparse file of 200 GB,
after the line that says it is too large.

Each run works in its own directory with the generated heading pictures and a
Logo/ folder written by the test, so the expected drawing is known exactly.
"""
import os
import shutil
import struct
import tempfile

from vantor_e2e import XSession, main_guard, run_dir

WHITE, RED, GREEN = (255, 255, 255), (255, 0, 0), (0, 255, 0)
PICTURE = "tortue3d00.bmp"  # heading 0, the turtle after "td x 90 x"


def read_bmp(path):
    """Rows of (r, g, b) of a 24-bit bottom-up BMP."""
    with open(path, "rb") as f:
        data = f.read()
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    stride = (3 * width + 3) // 4 * 4
    rows = []
    for row in range(height):
        base = offset + (height - 1 - row) * stride
        rows.append([(data[base + 3 * c + 2], data[base + 3 * c + 1], data[base + 3 * c]) for c in range(width)])
    return rows


def make_workdir(command_files):
    work = tempfile.mkdtemp(prefix="turtle1-e2e-")
    for name in os.listdir(run_dir()):
        if name.startswith("tortue3d") and name.endswith(".bmp"):
            os.symlink(os.path.join(run_dir(), name), os.path.join(work, name))
    os.mkdir(os.path.join(work, "Logo"))
    for name, text in command_files.items():
        with open(os.path.join(work, "Logo", name + ".txt"), "w") as f:
            f.write(text)
    return work


def start(x, work):
    prog = x.start(os.path.join(run_dir(), "turtle1"), cwd=work, stdin="")
    prog.wait_output(r"20: quitter\n", timeout=20)
    win = x.wait_window("^Vantor$")
    ox, oy = x.canvas_origin(win)
    return prog, win, ox, oy


def expect_text_shown(x, ox, oy):
    """The red invitation to choose a file, written at (100, 10) in the window."""
    x.wait_until(lambda s: s.count(ox + 100, oy + 10, 250, 14, RED) > 50, timeout=10, what="red menu text")


def draw_then_pause_then_menu_then_quit(x):
    # carres is entry 18. The pause comes when the turtle stands at (250, 200) heading 0.
    work = make_workdir({"carres": "fcc x rouge x\nav x 100 x\ntd x 90 x\nav x 100 x\npause\nct\ntd x 90 x\n"
                                   "av x 100 x\r\n"})
    try:
        prog, win, ox, oy = start(x, work)
        expect_text_shown(x, ox, oy)
        # A word and a number off the menu are asked again; then the file is chosen.
        prog.send("abc\n99\n18\n")
        shot = x.wait_pixel(ox + 200, oy + 200, RED, timeout=20)
        listed = "Instructions du programme:\nfcc x rouge x\nav x 100 x\n"
        out = prog.wait_text(lambda out: out.count("?: ") >= 3 and listed in out)
        assert out.count("?: ") == 3, out
        assert listed in out, out
        assert shot.count(ox + 100, oy + 10, 250, 14, RED) == 0, "the choice clears the window"
        assert shot.pixel(ox + 150, oy + 250) == RED, "the line up from (150, 300)"
        assert shot.pixel(ox + 150, oy + 310) == WHITE
        shot.save_png(os.path.join(work, "paused.png"))
        # The heading-0 picture is centred on (250, 200): its pixels show as they are on
        # the white canvas, except on the row of the line, which ends under it.
        picture = read_bmp(os.path.join(run_dir(), PICTURE))
        left, top = int(250 - len(picture[0]) / 2.0), int(200 - len(picture) / 2.0)
        differing = [(c, r) for r, row in enumerate(picture) for c, colour in enumerate(row)
                     if top + r != 200 and shot.pixel(ox + left + c, oy + top + r) != colour]
        assert not differing, "turtle picture differs at %r" % differing[:10]
        assert sum(1 for row in picture for p in row if p != WHITE) > 100

        # The pause waits for a real click; then the turtle is hidden and goes down.
        assert prog.running()
        x.click(ox + 400, oy + 450)
        shot = x.wait_pixel(ox + 250, oy + 250, RED, timeout=10)
        prog.wait_output(r"(?s)Instructions du programme:.*20: quitter\n", timeout=10)
        expect_text_shown(x, ox, oy)
        shot = x.screenshot()
        shot.save_png(os.path.join(work, "after.png"))
        # The picture was removed by drawing it again: only the two lines remain there.
        leftovers = [(c, r) for r in range(len(picture)) for c in range(len(picture[0]))
                     if top + r != 200 and left + c != 250
                     and shot.pixel(ox + left + c, oy + top + r) != WHITE]
        assert not leftovers, "picture not erased at %r" % leftovers[:10]
        assert shot.pixel(ox + 250, oy + 290) == RED

        prog.send("20\n")
        code = prog.wait_exit(timeout=10)
        assert code == 1, code
        assert prog.stdout().endswith("vous vous etes trompe de nom\n"), prog.stdout()[-200:]
    finally:
        shutil.rmtree(work, ignore_errors=True)


def xor_square_then_wrong_line(x):
    # logo is entry 1. The square is drawn twice over itself, so it vanishes.
    work = make_workdir({"logo": "repete 8 { av x 40 x td x 90 x }\ntd x 180 x\nav x 50 x\npause\nfoo bar\n"
                                 "av x 50 x\n"})
    try:
        prog, win, ox, oy = start(x, work)
        prog.send("1\n")
        shot = x.wait_pixel(ox + 150, oy + 330, GREEN, timeout=20)
        for px, py in ((150, 280), (170, 260), (190, 280), (170, 300), (190, 300)):
            assert shot.pixel(ox + px, oy + py) == WHITE, (px, py, shot.pixel(ox + px, oy + py))
        x.click(ox + 400, oy + 450)
        code = prog.wait_exit(timeout=10)
        assert code == 0, code
        assert prog.stdout().endswith("probleme: je ne reconnais pas la fonction\n"), prog.stdout()[-200:]
        assert prog.stdout().count("20: quitter") == 1
    finally:
        shutil.rmtree(work, ignore_errors=True)


def end_of_input_ends_the_program(x):
    """Closing the input ends the program with exit code 0; so does an input
    that never sends a line end, /dev/zero, once the bound of an answer is
    read (it used to be read for ever)."""
    work = make_workdir({})
    try:
        prog, win, ox, oy = start(x, work)
        prog.close_stdin()
        assert prog.wait_exit(timeout=10) == 0
        prog = x.start("/bin/sh", "-c", 'exec "$0" < /dev/zero', os.path.join(run_dir(), "turtle1"), cwd=work)
        assert prog.wait_exit(timeout=20) == 0
        assert prog.stdout().endswith("20: quitter\n?: \n"), prog.stdout()[-200:]
    finally:
        shutil.rmtree(work, ignore_errors=True)


def sparse_file(path):
    with open(path, "wb") as f:
        f.truncate(200 << 30)


def pipe_or_folder_ends_like_a_missing_file(x):
    """A named pipe in the chosen file's place ends the program at once, as a
    missing file does (it used to block it); so does a folder, and a sparse
    file of 200 GB (it used to be read until memory ran out) after its line."""
    too_large = "probleme: le fichier est trop grand (plus de 1 Mo): Logo/carres.txt\n"
    for make, why in ((os.mkfifo, ""), (os.mkdir, ""), (sparse_file, too_large)):
        work = make_workdir({})
        try:
            make(os.path.join(work, "Logo", "carres.txt"))
            prog, win, ox, oy = start(x, work)
            prog.send("18\n")
            code = prog.wait_exit(timeout=10)
            assert code == 1, code
            assert prog.stdout().endswith("?: " + why + "vous vous etes trompe de nom\n"), prog.stdout()[-200:]
        finally:
            shutil.rmtree(work, ignore_errors=True)


def test():
    with XSession() as x:
        pipe_or_folder_ends_like_a_missing_file(x)
    with XSession() as x:
        draw_then_pause_then_menu_then_quit(x)
    with XSession() as x:
        xor_square_then_wrong_line(x)
    with XSession() as x:
        end_of_input_ends_the_program(x)


main_guard(test)
