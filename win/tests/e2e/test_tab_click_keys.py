"""After any click on a tab, keys go to the page the window shows: a click on
the tab already shown, then on the other tab, on that one again and back, each
followed by a key. A Window3DManual or 2D page queues the key with its window
and page, a Window3D page turns it into its view key; the toolkit prints
nothing."""
from vantor_e2e import XSession, main_guard
from probe3d import Probe, end_quietly, is_black, toolkit_lines, wait_events, wait_shot

# The kinds of the window's two pages.
ROWS = [
    ("2d", "2d"),
    ("manual", "manual"),
    ("2d", "manual"),
    ("manual", "auto"),
    ("auto", "2d"),
]

# The tabs clicked one after the other (page 0 is shown first): the shown tab, the other, the shown one again, back.
CLICKS = [0, 1, 1, 0]

RED = (255, 0, 0)
# Keys of a page that queues them: a letter per click, and the codes it queues (key down and character).
LETTERS = ["a", "b", "c", "d"]
# A Window3D page's cube is drawn in faces (red) or wires only (black in the middle): each key turns it over.
VIEW_KEYS = {False: ("w", is_black), True: ("s", lambda p: p == RED)}


def shown_tab_marker(x, gx, gy, gw):
    """(row, colour, first, last) of the mark under the shown tab, page 0's, at the window's opening: the first row
    of the tab strip where the pixel near the left edge differs from the strip's empty right end."""
    shot = x.screenshot()
    for row in range(gy + 1, gy + 45):
        colour = shot.pixel(gx + 20, row)
        if colour != shot.pixel(gx + gw - 10, row):
            run = [c for c in range(gx, gx + gw) if shot.pixel(c, row) == colour]
            return row, colour, run[0], run[-1]
    raise AssertionError("no mark under the shown tab")


def check_row(kinds):
    name = "C" + "".join(k[0] for k in kinds)
    with XSession() as x:
        p = Probe(x)
        p.do("tabbed %s %s %s 0 0" % ((name,) + kinds))
        wid = x.wait_window("^%s$" % name)
        gx, gy, gw, gh = x.geometry(wid)
        middle = (gx + gw // 2, gy + gh // 2 + 10)
        wired = {}  # the Window3D pages, and whether their cube shows wires
        for page, kind in enumerate(kinds):
            if kind == "auto":
                p.do("use %s %d" % (name, page), "cube c%d 255 0 0" % page, "show c%d" % page)
                wired[page] = False
        if 0 in wired:
            x.wait_pixel(*middle, RED)
        row, mark, first, last = shown_tab_marker(x, gx, gy, gw)
        # The middle of each tab: the second one starts about where the first ends.
        tabs = [(first + last) // 2, last + (last - first) // 2]
        tab_y = (gy + row) // 2  # halfway down the tab strip, on the labels' line
        for step, page in enumerate(CLICKS):
            what = "%s step %d, tab %d" % (kinds, step, page)
            x.click(tabs[page], tab_y)
            # The click showed its tab's page before the key is sent: the key goes to that page or nowhere.
            x.wait_until(lambda s: s.pixel(tabs[page], row) == mark, timeout=5, what=what + " shown")
            try:
                if page in wired:
                    key, shown = VIEW_KEYS[wired[page]]
                    before = VIEW_KEYS[not wired[page]][1]
                    wait_shot(x, lambda s: before(s.pixel(*middle)), what + " drawn", timeout=5)
                    x.key(key)
                    wait_shot(x, lambda s: shown(s.pixel(*middle)), what, timeout=5)
                    wired[page] = not wired[page]
                    assert not [e for e in p.events() if e["type"] in ("1", "3")], what
                else:
                    letter = LETTERS[step]
                    x.key(letter)
                    evs = wait_events(p, lambda e: any(v["type"] == "3" for v in e), what)
                    keys = [e for e in evs if e["type"] in ("1", "3")]
                    codes = [str(ord(letter.upper())), str(ord(letter))]
                    assert [e["key"] for e in keys if e["type"] == "1"] == codes, (what, evs)
                    assert all(e["win"] == name and e["sub"] == str(page) for e in keys), (what, evs)
            except AssertionError as e:
                raise AssertionError("%s; toolkit lines: %r" % (e, toolkit_lines(p.prog)[:4])) from None
        end_quietly(p, kinds)


def test():
    for kinds in ROWS:
        check_row(kinds)


main_guard(test)
