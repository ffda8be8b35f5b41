"""Keys go to the page a window shows from the moment the window has the
keyboard, before any click: a Window3DManual or 2D page queues them with its
window and page, a Window3D page turns them into its view keys, and the toolkit
prints nothing. Checked when the window opens, and when the library gives the
keyboard back to it after another window closed while its hidden page was
the active one."""
from vantor_e2e import XSession, main_guard
from probe3d import Probe, end_quietly, is_black, toolkit_lines, wait_events, wait_shot

# The kinds of a window's pages: two pages (tabs), or one.
ROWS = [
    ("manual", "manual"),
    ("auto", "auto"),
    ("2d", "manual"),
    ("manual", "2d"),
    ("auto", "2d"),
    ("manual",),
    ("auto",),
]

RED = (255, 0, 0)
# The keys of each step, the codes a page that queues them gives back (key down and character), the key sent to a
# Window3D page instead and what the middle of its cube then shows: W wires only (black), S faces again.
STEPS = [(("a", "Left"), ["65", "97", "316"], "w", is_black), (("b",), ["66", "98"], "s", lambda p: p == RED)]


def check_row(kinds):
    name = "K" + "".join(k[0] for k in kinds)
    with XSession() as x:
        p = Probe(x)
        if len(kinds) == 1:
            p.do("open %s %s 0 0" % (name, kinds[0]))
        else:
            p.do("tabbed %s %s %s 0 0" % ((name,) + kinds))
        wid = x.wait_window("^%s$" % name)
        gx, gy, gw, gh = x.geometry(wid)
        # The middle of the shown page (below the tabs of a tabbed window).
        middle = (gx + gw // 2, gy + gh // 2 + (10 if len(kinds) == 2 else 0))
        auto = kinds[0] == "auto"
        if auto:
            p.do("cube c 255 0 0", "show c")
            x.wait_pixel(*middle, RED)
        for step, (keys, codes, view_key, shown) in enumerate(STEPS):
            if step == 1:
                # Another window takes the keyboard, then closes while the hidden page is active: the library
                # gives the keyboard back to this window, still to the page it shows.
                p.do("open other manual 400 0", "use %s %d" % (name, len(kinds) - 1), "close other")
            what = "%s step %d" % (kinds, step)
            try:
                if auto:
                    x.key(view_key)
                    wait_shot(x, lambda s: shown(s.pixel(*middle)), what, timeout=5)
                    assert not p.events(), what
                else:
                    x.key(*keys)
                    evs = wait_events(p, lambda e: len([v for v in e if v["type"] == "3"]) >= len(keys), what)
                    assert [e["key"] for e in evs if e["type"] == "1"] == codes, (what, evs)
                    assert all(e["win"] == name and e["sub"] == "0" for e in evs), (what, evs)
            except AssertionError as e:
                raise AssertionError("%s; toolkit lines: %r" % (e, toolkit_lines(p.prog)[:4])) from None
        end_quietly(p, kinds)


def test():
    for kinds in ROWS:
        check_row(kinds)


main_guard(test)
