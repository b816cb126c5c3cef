"""The board's tile strip: eight 30 x 30 tiles side by side.

Wall, floor and outside are repeating masonry patterns whose period is the
tile, so neighbouring tiles of the same kind join without a seam; the target,
box and keeper tiles are drawn on top of the plain floor so they line up with
the floor around them.
"""

import random

from keeper_sprites import BOARD_KEEPER, KEY
from palettes import BOARD
from pixmap import Pixmap

TILE = 30
WALL, FLOOR, OUTSIDE, BOX, BOX_ON_TARGET, TARGET, KEEPER, KEEPER_ON_TARGET = range(8)


def _courses(pic, rows, shade):
    """Lays masonry. rows: (height, [x where each block starts]) from the top;
    block edges wrap round the tile, which is what makes the pattern repeat.
    shade(pic, x, y, dx, dy, w, h) colours one pixel, given its place (dx, dy)
    inside a w x h block."""
    top = 0
    for height, starts in rows:
        for i, start in enumerate(starts):
            end = starts[(i + 1) % len(starts)] + (TILE if i == len(starts) - 1 else 0)
            width = end - start
            for dy in range(height):
                for dx in range(width):
                    shade(pic, (start + dx) % TILE, top + dy, dx, dy, width, height)
        top += height
    assert top == TILE


def wall():
    pic = Pixmap(TILE, TILE, BOARD)

    def stone(p, x, y, dx, dy, w, h):
        if dx == 0 or dy == 0:
            c = "stone_dk"                       # mortar joint
        elif dy == h - 1 or dx == w - 1:
            c = "stone_dk"                       # shadowed lower and right edges
        elif dy == 1 or dx == 1:
            c = "stone_lt"                       # lit upper and left edges
        else:
            c = "stone"
        p.set(x, y, c)

    _courses(pic, [(8, [0, 15]), (7, [6, 21]), (8, [10, 25]), (7, [4, 19])], stone)
    # A few pits and glints so the blocks read as stone, not plastic. Fixed seed:
    # the picture must come out the same on every run.
    rng = random.Random(7)
    for _ in range(22):
        x, y = rng.randrange(TILE), rng.randrange(TILE)
        if pic.get(x, y) == "stone":
            pic.set(x, y, rng.choice(["stone_dk", "stone_lt"]))
    return pic


def floor():
    pic = Pixmap(TILE, TILE, BOARD)

    def brick(p, x, y, dx, dy, w, h):
        if dx == 0 or dy == 0:
            c = "blue_dk"
        elif dy == 1 and dx < w - 1:
            c = "blue_lt"
        else:
            c = "blue"
        p.set(x, y, c)

    _courses(pic, [(5, [0, 10, 20]), (5, [5, 15, 25])] * 3, brick)
    return pic


def outside():
    pic = Pixmap(TILE, TILE, BOARD)

    def brick(p, x, y, dx, dy, w, h):
        p.set(x, y, "stone_dk" if dx == 0 or dy == 0 else "moss")

    _courses(pic, [(8, [0, 15]), (7, [7, 22]), (8, [0, 15]), (7, [7, 22])], brick)
    return pic


def crate(body, seam, cross):
    """A crate standing on the floor: a frame round three planks, braced by a
    cross, with a shadow falling on the floor below and to the right."""
    pic = floor()
    lo, hi = 2, 27
    # shadow
    pic.hline(lo + 1, hi + 1, hi + 1, "blue_dk")
    pic.vline(hi + 1, lo + 1, hi + 1, "blue_dk")
    pic.rect(lo, lo, hi, hi, "outline")
    pic.rect(lo + 1, lo + 1, hi - 1, hi - 1, body)
    # inner edge of the frame
    pic.rect(lo + 4, lo + 4, hi - 4, hi - 4, seam)
    pic.rect(lo + 5, lo + 5, hi - 5, hi - 5, body)
    # plank seams
    for x in (lo + 10, lo + 15):
        pic.vline(x, lo + 5, hi - 5, seam)
    # the cross
    for i in range(lo + 5, hi - 4):
        for t in (-1, 0, 1):
            j = i + t
            if lo + 5 <= j <= hi - 5:
                pic.set(i, j, cross)
                pic.set(i, lo + hi - j, cross)
    # nails in the corners of the frame
    for x in (lo + 2, hi - 2):
        for y in (lo + 2, hi - 2):
            pic.set(x, y, seam)
    return pic


def target():
    pic = floor()
    _ball(pic, 14.5, 14.5, 7.6)
    return pic


def _ball(pic, cx, cy, r):
    """A shaded ball with its shadow on the floor."""
    for y in range(TILE):
        for x in range(TILE):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            sx, sy = dx - 1.5, dy - 1.5
            if sx * sx + sy * sy * 1.6 <= r * r and dx * dx + dy * dy > r * r:
                pic.set(x, y, "blue_dk")
    for y in range(TILE):
        for x in range(TILE):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            d2 = dx * dx + dy * dy
            if d2 > r * r:
                continue
            if d2 > (r - 1) * (r - 1):
                c = "outline"
            elif (dx + r * 0.35) ** 2 + (dy + r * 0.35) ** 2 > (r * 1.08) ** 2:
                c = "green"                      # crescent of shade away from the light
            else:
                c = "lime"
            pic.set(x, y, c)
    hx, hy = int(cx - r * 0.45), int(cy - r * 0.45)
    pic.rect(hx, hy, hx + 1, hy, "white")
    pic.set(hx, hy + 1, "white")


def keeper(on_target=False):
    pic = floor()
    if on_target:
        _spot(pic, 14.5, 25.5, 13.0, 4.2)
    pic.sprite(0, 0, BOARD_KEEPER, KEY)
    if on_target:
        # The cap badge lights up in the target's colour as well, so the
        # difference shows even where the feet hide most of the spot.
        for x in range(13, 17):
            pic.set(x, 4, "lime")
    return pic


def _spot(pic, cx, cy, rx, ry):
    """The target seen from above as a flat glowing disc under the keeper's feet."""
    for y in range(TILE):
        for x in range(TILE):
            dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
            d = dx * dx + dy * dy
            if d <= 1.0:
                inner = (dx * rx / (rx - 1)) ** 2 + (dy * ry / (ry - 1)) ** 2
                if inner > 1.0:
                    pic.set(x, y, "outline")
                elif dy > 0.25:
                    pic.set(x, y, "green")
                else:
                    pic.set(x, y, "lime")


def strip():
    tiles = [wall(), floor(), outside(),
             crate("yellow", "brown", "green"),
             crate("red", "red_dk", "lime"),
             target(), keeper(False), keeper(True)]
    out = Pixmap(TILE * len(tiles), TILE, BOARD)
    for i, t in enumerate(tiles):
        out.blit(t, i * TILE, 0)
    return out
