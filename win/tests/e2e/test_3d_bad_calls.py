"""Calls the library refuses with an error line while a 3D page shows a mesh:
window types that are none of the three kinds, a sphere too fine for memory, a
transform without points. Then the ends of a program with 3D pages open: a
fatal error (a mesh of given normals built without them) and a return from
main. Both end with their exit code and nothing read after it was freed."""
from vantor_e2e import BLUE, GREEN, RED, XSession, main_guard
from probe3d import PAGE, Probe, wait_stderr_count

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

        # No window for a type outside the three kinds; the open one stays current.
        bad = (7, -1, 42)
        for t in bad:
            p.do("badopen %d" % t, "badtabs %d" % t)
        out, err = p.prog.stdout(), p.prog.stderr()
        assert out.count("window null") == 2 * len(bad) and "window made" not in out, out
        for t in bad:
            assert err.count(TYPE_LINE % t) == 2, err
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
        p.prog.close_stdin()
        assert p.prog.wait_exit(30) == 0
        assert_clean(p.prog.stderr())


main_guard(test)
