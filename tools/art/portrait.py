"""The keeper's portrait for the About and congratulation dialogs: 85 x 93
pixels, the keeper in his cap and overalls leaning on a crate, in front of the
warehouse wall."""

import math

import vector as v
from palettes import SMOOTH as C

W, H = 85, 93
LINE = 1.0  # outline width in pixels


def _wall(x, y):
    """Stone courses behind the keeper, 12 px high, alternate courses offset."""
    course = int(y // 12)
    bx = (x + (10 if course % 2 else 0)) % 20
    by = y % 12
    if bx < 1 or by < 1:
        return C["mortar"]
    t = by / 12
    if by < 2 or bx < 2:
        return C["wall_lt"]
    if by > 11 or bx > 19:
        return C["wall_dk"]
    return v.mix(C["wall"], C["wall_dk"], t * 0.6)


def scene():
    ink = C["ink"]
    s = []

    def add(dist, fill, bounds, outline=ink, width=LINE):
        s.append(v.Shape(dist, fill, outline, width, bounds))

    s.append(v.Shape(lambda x, y: -1, _wall))
    # soft shadow of the keeper on the wall
    add(v.ellipse(44, 70, 34, 40), v.flat(v.mix(C["wall_dk"], C["mortar"], 0.5)), (10, 30, 78, 110), None)

    # -- body ----------------------------------------------------------------
    shirt = v.lit(C["shirt_lt"], C["shirt"], C["shirt_dk"], 34, 70, 30)
    # arm hanging on the far side (viewer's left)
    add(v.capsule(15, 60, 10, 98, 7.5), shirt, (0, 50, 26, 110))
    add(v.box(9, 50, 61, 120, 13), shirt, (9, 50, 61, 120))
    overall = v.lit(C["overall_lt"], C["overall"], C["overall_dk"], 34, 80, 24)
    add(v.box(19, 64, 51, 120, 3), overall, (19, 64, 51, 120))
    add(v.capsule(22, 66, 17, 51, 2.6), overall, (12, 47, 27, 70))
    add(v.capsule(48, 66, 53, 51, 2.6), overall, (43, 47, 58, 70))
    # pocket on the bib
    add(v.box(28, 74, 42, 84, 2), v.flat(C["overall_dk"]), (28, 74, 42, 84), None)
    add(v.box(28, 74, 42, 76), v.flat(C["overall_lt"]), (28, 74, 42, 76), None)
    for bx in (22.5, 47.5):
        add(v.circle(bx, 67.5, 2.2), v.lit(C["white"], C["shirt_lt"], C["shirt_dk"], bx, 67.5, 2), (19, 64, 51, 71))

    # neck and collar
    add(v.box(29, 40, 43, 56, 4), v.flat(C["skin_dk"]), (29, 40, 43, 56))
    add(v.polygon([(24, 51), (36, 58), (30, 61)]), shirt, (22, 49, 38, 63))
    add(v.polygon([(48, 51), (36, 58), (42, 61)]), shirt, (34, 49, 50, 63))

    # -- crate, in front of the body --------------------------------------------
    wood = v.lit(C["wood_lt"], C["wood"], C["wood_dk"], 60, 70, 40)
    cx0, cy0, cx1, cy1 = 47, 63, 100, 110
    # the crate's top, seen a little from above
    add(v.polygon([(cx0, cy0), (cx0 + 5, cy0 - 5), (cx1 + 5, cy0 - 5), (cx1, cy0)]),
        v.lit(C["white"], C["wood_lt"], C["wood"], 60, 58, 30), (cx0, cy0 - 6, cx1 + 6, cy0 + 1))
    add(v.box(cx0, cy0, cx1, cy1, 1.5), wood, (cx0, cy0, cx1, cy1))
    add(v.box(cx0 + 5, cy0 + 5, cx1 - 5, cy1 - 5), v.flat(C["wood_dk"]), (cx0 + 5, cy0 + 5, cx1 - 5, cy1 - 5), None)
    add(v.box(cx0 + 6, cy0 + 6, cx1 - 6, cy1 - 6), wood, (cx0 + 6, cy0 + 6, cx1 - 6, cy1 - 6), None)
    for sx in (64, 75):
        add(v.box(sx, cy0 + 6, sx + 0.9, cy1 - 6), v.flat(C["wood_dk"]), (sx, cy0, sx + 1, cy1), None)
    panel = v.box(cx0 + 6, cy0 + 6, cx1 - 6, cy1 - 6)
    cross = v.lit(C["cross_lt"], C["cross"], C["overall_dk"], 73, 86, 20)
    add(v.intersect(v.capsule(cx0 + 6, cy0 + 6, cx1 - 6, cy1 - 6, 2.4), panel), cross, (cx0, cy0, cx1, cy1), C["overall_dk"], 0.6)
    add(v.intersect(v.capsule(cx0 + 6, cy1 - 6, cx1 - 6, cy0 + 6, 2.4), panel), cross, (cx0, cy0, cx1, cy1), C["overall_dk"], 0.6)
    for nx, ny in ((cx0 + 2.6, cy0 + 2.6), (cx0 + 2.6, 90.4), (82.4, cy0 + 2.6)):
        add(v.circle(nx, ny, 1.0), v.flat(C["wood_dk"]), (nx - 2, ny - 2, nx + 2, ny + 2), None)

    # near arm resting on the crate: short sleeve, forearm, hand
    skin = v.lit(C["skin_lt"], C["skin"], C["skin_dk"], 36, 32, 28)
    add(v.capsule(53, 58, 61, 64, 6.5), shirt, (44, 48, 70, 73))
    arm = v.lit(C["skin_lt"], C["skin"], C["skin_dk"], 70, 61, 12)
    add(v.capsule(60, 63, 75, 61, 4.6, 4.0), arm, (54, 55, 82, 69))
    add(v.ellipse(77.5, 61.2, 5.6, 4.8), arm, (71, 55, 84, 67))
    # fingers curled over the crate's edge, the thumb lying along the top
    for fx in (77.8, 80.4):
        add(v.capsule(fx, 61.6, fx, 65.2, 0.45), v.flat(C["skin_dk"]), (fx - 1, 60, fx + 1, 66), None)
    add(v.capsule(73.6, 57.6, 77.6, 57.0, 1.5), arm, (71, 54, 80, 60), ink, 0.7)

    # -- head ------------------------------------------------------------------
    add(v.ellipse(21.5, 34, 3.4, 5), skin, (17, 28, 26, 40))
    add(v.ellipse(50.5, 34, 3.4, 5), skin, (46, 28, 55, 40))
    add(v.ellipse(36, 32, 14.5, 15.5), skin, (21, 16, 51, 48))
    hair = v.flat(C["hair"])
    add(v.ellipse(23.5, 26, 3.6, 6), hair, (19, 19, 28, 33))
    add(v.ellipse(48.5, 26, 3.6, 6), hair, (44, 19, 53, 33))
    # cheeks
    add(v.ellipse(26, 40, 3.2, 2.0), v.flat(C["cheek"]), (22, 37, 30, 43), None)
    add(v.ellipse(46, 40, 3.2, 2.0), v.flat(C["cheek"]), (42, 37, 50, 43), None)
    # eyes
    for ex in (30.5, 42.5):
        add(v.ellipse(ex + 0.4, 33.4, 2.0, 2.8), v.flat(ink), (ex - 3, 29, ex + 4, 38), None)
        add(v.circle(ex - 0.1, 32.3, 0.75), v.flat(C["white"]), (ex - 2, 30, ex + 2, 34), None)
        add(v.capsule(ex - 2.6, 28.4, ex + 2.4, 27.8, 0.8), v.flat(C["hair_dk"]), (ex - 4, 25, ex + 4, 31), None)
    # nose and smile
    add(v.ellipse(37, 38.5, 2.3, 1.7), v.flat(C["skin_dk"]), (33, 35, 41, 42), None)
    mouth = v.intersect(v.subtract(v.circle(36.5, 37.0, 7.2), v.circle(36.5, 36.0, 6.6)),
                        v.half_plane(0, -1, -40.5))
    add(mouth, v.flat(C["cap_dk"]), (27, 38, 46, 46), None)

    # cap: crown, badge, brim
    capfill = v.lit(C["cap_lt"], C["cap"], C["cap_dk"], 34, 14, 14)
    add(v.intersect(v.ellipse(36, 23, 17.5, 15), v.half_plane(0, 1, 24)), capfill, (17, 6, 55, 25))
    add(v.capsule(36, 9, 36, 22, 0.5), v.flat(C["cap_dk"]), (34, 7, 38, 24), None)
    # the badge: the warehouse's mark, a crate with its cross
    add(v.box(31.5, 12.5, 40.5, 20.5, 1.2), v.lit(C["wood_lt"], C["wood"], C["wood_dk"], 36, 16, 5), (30, 11, 42, 22), ink, 0.7)
    badge = v.box(32.5, 13.5, 39.5, 19.5)
    add(v.intersect(v.union(v.capsule(33, 14, 39, 19, 0.75), v.capsule(33, 19, 39, 14, 0.75)), badge),
        v.flat(C["cross"]), (31, 12, 41, 21), None)
    add(v.ellipse(37, 24.5, 20, 4.3), v.lit(C["cap"], C["cap_dk"], C["cap_dk"], 37, 23, 4), (16, 19, 58, 30))
    return s


def render(samples=4):
    return v.render(scene(), W, H, 1.0, samples)
