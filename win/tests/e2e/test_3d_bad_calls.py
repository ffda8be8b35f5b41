"""Calls the library refuses with an error line while a 3D page shows a mesh:
moves limited to a page that does not show it (their own line, without the
prefix), window types that are none of the three kinds, more pages than a
window holds, a sphere too fine for memory, a transform without points, meshes of modes
outside their enums or without their arrays, a camera without its vectors.
Then the ends of a program with 3D pages open: a fatal error (a mesh of given
normals built without them) and a return from main. Both end with their exit
code and nothing read after it was freed. Last, a program that closed its last
window: its waits in any window and its TerminateVantor do not wait."""
from vantor_e2e import BLUE, GREEN, RED, XSession, main_guard
from probe3d import PAGE, Probe, is_red, steady_width, wait_stderr_count

MID = PAGE // 2
TYPE_LINE = "Vantor Error: Bad window type %d (Window2D, Window3D or Window3DManual)\n"


def assert_clean(err):
    assert "Sanitizer" not in err and "runtime error" not in err, err[-3000:]


def test():
    with XSession() as x:
        p = Probe(x)
        wid, ox, oy = p.open("A", "auto", 0, 0)
        c = (ox + MID, oy + MID)
        p.do("cube m 255 0 0", "show m")
        x.wait_pixel(*c, RED)

        # Moves limited to the current page, where the mesh is not shown: each
        # says so in its own line, which carries no error prefix.
        p.open("other", "auto", 400, 0)
        p.do("move m", "affine m", "reset m", "close other", "use A")
        for kind, count in (("rigide", 2), ("affine", 1)):
            line = "Le Mesh doit être affiché pour subir une transformation %s\n" % kind
            assert wait_stderr_count(p.prog, line, count) == count, p.prog.stderr()
        assert "Vantor Error: Le Mesh" not in p.prog.stderr(), p.prog.stderr()

        # No window for a type outside the three kinds; the open one stays current.
        bad = (7, -1, 42)
        for t in bad:
            p.do("badopen %d" % t, "badtabs %d" % t)
        out = p.prog.stdout()
        assert out.count("window null") == 2 * len(bad) and "window made" not in out, out
        for t in bad:
            assert wait_stderr_count(p.prog, TYPE_LINE % t, 2) == 2, p.prog.stderr()
        assert x.xdotool("search", "--onlyvisible", "--name", "^bad$") == ""
        p.do("color m 0 255 0")
        x.wait_pixel(*c, GREEN)

        # A sphere of resolution 100000 is refused at once; the handle keeps its cube.
        p.do("sphere m 100000", timeout=10)
        assert wait_stderr_count(p.prog, "Vantor Error: MakeSphere: resolution 100000 is too large (at most 1024)\n",
                                 1) == 1, p.prog.stderr()
        p.do("color m 0 0 255")
        x.wait_pixel(*c, BLUE)

        # A transform without points: two lines, and the cube stays where it was.
        p.do("nullmove m")
        assert wait_stderr_count(p.prog, "Vantor Error: no points given to Transform\n", 2) == 2, p.prog.stderr()
        p.do("color m 255 0 0")
        x.wait_pixel(*c, RED)

        # A window of 65 pages is refused; 64 pages open.
        p.do("tabs 65")
        assert wait_stderr_count(p.prog, "Vantor Error: Too many pages: 65 (at most 64)\n", 1) == 1, p.prog.stderr()
        assert p.prog.stdout().endswith("window null\nok tabs 65\n"), p.prog.stdout()[-200:]
        p.do("tabs 64")
        assert p.prog.stdout().endswith("window made\nok tabs 64\n"), p.prog.stdout()[-200:]
        tabs = x.wait_window("^tabs$")
        p.do("close tabs")
        assert x.window_gone(tabs)

        # Meshes of modes outside their enums make no mesh: showing one shows nothing.
        for colour_mode, normals_mode, line in ((77, 1, "Bad color mode 77 (ConstantColor, TriangleColor, PointColor, "
                                                      "TriangleRainbow or PointRainbow)"),
                                                (1, -4, "Bad normals mode -4 (NoNormals, ComputedNormals or "
                                                        "GivenNormals)")):
            p.do("badmesh b %d %d" % (colour_mode, normals_mode), "show b")
            assert wait_stderr_count(p.prog, "Vantor Error: %s\n" % line, 1) == 1, p.prog.stderr()
        # Null arrays change nothing: the cube stays as it is.
        p.do("nullarrays m", "color m 0 255 0")
        for line in ("no colors given to SetColors", "no values given to SetValues", "no points given to SetPoints",
                     "no points given to SetGeometry"):
            assert wait_stderr_count(p.prog, "Vantor Error: %s\n" % line, 1) == 1, p.prog.stderr()
        x.wait_pixel(*c, GREEN)
        assert_clean(p.prog.stderr())

        # A mesh of given normals without normals: fatal, exit code 1, a clean end.
        p.prog.send("nonormals\n")
        assert p.prog.wait_exit(30) == 1
        err = p.prog.stderr()
        assert err.endswith("Vantor Fatal: no normals\n"), err[-3000:]
        assert "built without normals" not in p.prog.stdout()
        assert_clean(err)

    # Returning from main with a 3D page open (the probe lets its meshes go first).
    with XSession() as x:
        p = Probe(x)
        _, ox, oy = p.open("B", "manual", 0, 0)
        p.do("cube m 255 0 0", "show m", "camera 0 0 10 0 0 -1 1")
        x.wait_pixel(ox + MID, oy + MID, RED)
        # A camera without its vectors: two lines, and the view stays (a zoom of 2 would double the cube).
        red_width = steady_width(x, ox, oy, is_red)
        p.do("nullcamera")
        assert wait_stderr_count(p.prog, "Vantor Error: no vectors given to SetCamera\n", 2) == 2, p.prog.stderr()
        p.do("color m 255 0 1")
        assert steady_width(x, ox, oy, is_red) == red_width
        p.prog.close_stdin()
        assert p.prog.wait_exit(30) == 0
        assert_clean(p.prog.stderr())

    # Every window closed by the program: nothing is left to click in.
    with XSession() as x:
        p = Probe(x)
        wid, _, _ = p.open("C", "auto", 0, 0)
        p.do("close C")
        assert x.window_gone(wid)
        for wait in ("anyclick", "anymouse", "anykey"):
            p.do(wait, timeout=10)
            assert p.prog.stdout().endswith("any 0\nok %s\n" % wait), p.prog.stdout()[-200:]
        assert wait_stderr_count(p.prog, "Vantor Error: No open window!\n", 3) == 3, p.prog.stderr()
        p.do("terminatewait", timeout=10)
        assert p.prog.wait_exit(10) == 0
        assert "Please click" not in p.prog.stdout(), p.prog.stdout()
        assert_clean(p.prog.stderr())


main_guard(test)
