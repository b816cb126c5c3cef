"""The toolbar's button images: eight 21 x 18 pictures side by side, in the
order of the buttons (Undo, Prior Map, Select Map, Next Map, Prompt, One Step
Solution, How to, About). The background is transparent so the buttons sit on
whatever the desktop's toolbar colour is."""

from keeper_sprites import BUTTON_KEEPER, KEY
from palettes import BOARD
from pixmap import Pixmap

W, H = 21, 18

# Glyphs drawn inside the round buttons; 'X' is the glyph's colour.
ARROW_LEFT = [
    "....X....",
    "...XX....",
    "..XXX....",
    ".XXXXXXXX",
    "XXXXXXXXX",
    ".XXXXXXXX",
    "..XXX....",
    "...XX....",
    "....X....",
]
ARROW_RIGHT = [row[::-1] for row in ARROW_LEFT]
ARROW_DOWN = ["".join(ARROW_LEFT[x][y] for x in range(9)) for y in range(9)][::-1]
# The transpose of the left arrow points up; read backwards it points down.

BANG = [
    "XXX",
    "XXX",
    "XXX",
    "XXX",
    ".X.",
    ".X.",
    "...",
    "XXX",
    "XXX",
]
LETTER_D = [
    "XXXXX..",
    "XX..XX.",
    "XX...XX",
    "XX...XX",
    "XX...XX",
    "XX...XX",
    "XX...XX",
    "XX..XX.",
    "XXXXX..",
]
QUESTION = [
    ".XXXXX.",
    "XX...XX",
    ".....XX",
    "....XX.",
    "...XX..",
    "...XX..",
    ".......",
    "...XX..",
    "...XX..",
]


def _round_button():
    """A raised round button, lit from the top left."""
    pic = Pixmap(W, H, BOARD)
    cx, cy, r = 10.5, 8.5, 8.5
    for y in range(H):
        for x in range(W):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            d2 = dx * dx + dy * dy
            if d2 > r * r:
                continue
            if d2 > (r - 1.1) ** 2:
                c = "outline"
            elif d2 > (r - 2.2) ** 2 and dx + dy < -3:
                c = "white"
            elif d2 > (r - 2.2) ** 2 and dx + dy > 3:
                c = "stone"
            else:
                c = "stone_lt"
            pic.set(x, y, c)
    return pic


def _glyph_button(glyph, colour):
    pic = _round_button()
    gw, gh = len(glyph[0]), len(glyph)
    pic.sprite(10 - gw // 2, 8 - gh // 2, glyph, {"X": colour})
    return pic


def _outline_mask(pic, mask, fill, edge):
    """Fills the mask and rings it with a one-pixel outline (4-neighbours)."""
    for y in range(H):
        for x in range(W):
            if (x, y) in mask:
                pic.set(x, y, fill)
            elif any((x + dx, y + dy) in mask for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                pic.set(x, y, edge)


def _undo():
    """A thick band that leaves an arrow head pointing left, sweeps round to the
    right and curls back under itself: "go back"."""
    import math
    pic = Pixmap(W, H, BOARD)
    cx, cy, outer, inner = 11.5, 10.2, 6.2, 3.2
    mask = set()
    for y in range(H):
        for x in range(W):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            d = math.hypot(dx, dy)
            ang = math.degrees(math.atan2(-dy, dx))  # 0 right, 90 up, -90 down
            in_ring = inner <= d <= outer
            if in_ring and (dx >= 0 or -135 <= ang <= -90):
                mask.add((x, y))
            # the straight stretch from the top of the ring back to the head
            if 7 <= x + 0.5 <= cx and cy - outer <= y + 0.5 <= cy - inner:
                mask.add((x, y))
    # the head: a triangle pointing left
    tip, base, mid, half = 1.5, 8.0, cy - (outer + inner) / 2, 4.4
    for y in range(H):
        for x in range(W):
            px, py = x + 0.5, y + 0.5
            if tip <= px <= base and abs(py - mid) <= half * (px - tip) / (base - tip):
                mask.add((x, y))
    _outline_mask(pic, mask, "blue", "outline")
    # a lit stripe along the top of the band
    for (x, y) in mask:
        if (x, y - 1) not in mask and x >= 4 and x <= 14:
            pic.set(x, y, "blue_lt")
    return pic


def _keeper():
    pic = Pixmap(W, H, BOARD)
    pic.sprite(0, 0, BUTTON_KEEPER, KEY)
    return pic


def strip():
    buttons = [
        _undo(),
        _glyph_button(ARROW_LEFT, "blue"),
        _glyph_button(ARROW_DOWN, "blue"),
        _glyph_button(ARROW_RIGHT, "blue"),
        _glyph_button(BANG, "red"),
        _glyph_button(LETTER_D, "red"),
        _glyph_button(QUESTION, "green"),
        _keeper(),
    ]
    out = Pixmap(W * len(buttons), H, BOARD)
    for i, b in enumerate(buttons):
        out.blit(b, i * W, 0)
    return out
