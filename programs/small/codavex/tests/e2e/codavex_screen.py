"""Reading codavex's board from a screenshot, and the secrets a clock seed gives."""

WHITE, BLACK, RED, GREY = (255, 255, 255), (0, 0, 0), (255, 0, 0), (160, 160, 160)
PALETTE = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0), (255, 0, 255), (0, 255, 255), BLACK, WHITE]
KEYS = "rvbjmc"  # the letters typed for palette indices 0 to 5
EMPTY = 7


def secret_of(seed):
    """The five pegs the library's generator gives after SeedRandom(seed)."""
    state, pegs = seed, []
    for _ in range(5):
        state = (state * 214013 + 2531011) & 0xFFFFFFFF
        pegs.append(((state >> 16) & 0x7FFF) % 6)
    return tuple(pegs)


def score(guess, secret):
    blacks = sum(1 for g, s in zip(guess, secret) if g == s)
    used = [g == s for g, s in zip(guess, secret)]
    whites = 0
    for i in range(5):
        if guess[i] == secret[i]:
            continue
        for j in range(5):
            if not used[j] and guess[j] == secret[i] and guess[j] != secret[j]:
                used[j] = True
                whites += 1
                break
    return blacks, whites


def peg(shot, origin, k, y):
    """Palette index at the centre of the peg box (24 k, y) (an empty place is white), None for any other colour."""
    colour = shot.pixel(origin[0] + 24 * k + 12, origin[1] + y + 12)
    return PALETTE.index(colour) if colour in PALETTE else None


def row(shot, origin, r):
    return tuple(peg(shot, origin, k, 24 * r) for k in range(5))


def cursor(shot, origin, r):
    """The places of row r whose grey outline shows (the top of the peg's circle)."""
    return [k for k in range(5) if shot.pixel(origin[0] + 24 * k + 12, origin[1] + 24 * r) == GREY]


def secret_shown(shot, origin):
    return tuple(peg(shot, origin, k, 264) for k in range(5))


def markers(shot, origin, r):
    """(blacks, whites) read from the markers: filled circles, then outlines."""
    found = []
    for m in range(5):
        x, y = origin[0] + 136 + 12 * m, origin[1] + 24 * r + 6
        if shot.pixel(x, y) != BLACK:
            break
        found.append("black" if shot.pixel(x, y + 6) == BLACK else "white")
    assert found == sorted(found), found  # the black ones first
    return found.count("black"), found.count("white")


def result_text(shot, origin):
    """The red pixels of the text at (0, 288)."""
    ox, oy = origin
    return frozenset((x, y) for y in range(288, 308) for x in range(0, 90)
                     if shot.pixel(ox + x, oy + y) == RED)
