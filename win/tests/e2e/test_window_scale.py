"""On a desktop that scales its windows (GDK_SCALE), drawing done after the first paint shows where and as large as
a full repaint shows it: each drawing pixel as a scale x scale block of screen pixels."""
import time

from vantor_e2e import BLUE, RED, WHITE, XSession, build_dir, main_guard

PROBE = build_dir() + "/win/probes/probe_click_drawing"
W, H, MARGIN = 400, 300, 15
CLICK = (250, 200)
SCALES = (1, 2, 3)   # 3: a window of 1290 x 990 screen pixels


def page_model(scale, marks):
    """The page as the screen should show it, row after row of RGB bytes: white, with each drawing pixel in `marks`
    ({(x, y): colour}) grown to a scale x scale block."""
    rows = []
    for y in range(H):
        row = b"".join(bytes(marks.get((x, y), WHITE)) * scale for x in range(W))
        rows += [row] * scale
    return rows


def after_click_marks(cx, cy):
    """What the probe draws for a click: an 11-pixel red cross there and an 8 x 8 blue square in the corner."""
    marks = {(x, y): BLUE for x in range(W - 8, W) for y in range(H - 8, H)}
    marks.update({(cx + d, cy): RED for d in range(-5, 6)})
    marks.update({(cx, cy + d): RED for d in range(-5, 6)})
    return marks


def page_rows(shot, ox, oy, scale):
    width = 3 * W * scale
    return [shot.data[3 * ((oy + r) * shot.width + ox):][:width] for r in range(H * scale)]


def differences(shot, ox, oy, scale, model):
    """Number of screen pixels of the page that differ from the model, and the first few wrong ones that are red
    (drawing shrunk towards the corner shows as red away from the cross)."""
    wrong, red_at = 0, []
    for r, (got, want) in enumerate(zip(page_rows(shot, ox, oy, scale), model)):
        if got == want:
            continue
        for c in range(0, len(got), 3):
            if got[c:c + 3] != want[c:c + 3]:
                wrong += 1
                if tuple(got[c:c + 3]) == RED:
                    red_at.append((c // 3, r))
    return wrong, red_at[:5]


def wait_page(x, ox, oy, scale, model, what, timeout=5):
    deadline = time.time() + timeout
    while True:
        shot = x.screenshot()
        wrong, red_at = differences(shot, ox, oy, scale, model)
        if wrong == 0:
            return
        if time.time() > deadline:
            raise AssertionError("scale %d, %s: %d page pixels differ from each drawing pixel as a %dx%d block; "
                                 "stray red at screen pixels %r from the page's corner"
                                 % (scale, what, wrong, scale, scale, red_at))
        time.sleep(0.1)


def check_scale(x, scale):
    env = {"GDK_SCALE": str(scale)}
    p = x.start(PROBE, env=env)
    p.wait_output("ready")
    wid = x.wait_window("^clicks$")
    gx, gy, gw, gh = x.geometry(wid)
    assert (gw, gh) == ((W + 2 * MARGIN) * scale, (H + 2 * MARGIN) * scale), (scale, gw, gh)
    ox, oy = gx + MARGIN * scale, gy + MARGIN * scale
    wait_page(x, ox, oy, scale, page_model(scale, {}), "first paint")

    # Drawn after the first paint, through the repaint of the changed rectangles alone.
    x.click(ox + CLICK[0] * scale + scale // 2, oy + CLICK[1] * scale + scale // 2)
    assert p.wait_output(r"drawn (\d+) (\d+)").groups() == tuple(str(v) for v in CLICK), p.stdout()
    drawn = page_model(scale, after_click_marks(*CLICK))
    wait_page(x, ox, oy, scale, drawn, "drawing after the first paint")

    # Covered by a window of the same size and uncovered: the full repaint shows the same.
    x.cover_and_uncover(wid, env=env)
    wait_page(x, ox, oy, scale, drawn, "full repaint")

    x.click(ox + 10, oy + 10, button=3)
    assert p.wait_exit(10) == 0


def test():
    for scale in SCALES:
        with XSession(width=1600, height=1200) as x:
            check_scale(x, scale)


main_guard(test)
