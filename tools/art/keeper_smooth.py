"""The keeper as a smooth, full-length figure for the large icons (48 px and
up). Drawn on a 256-unit square and rendered straight at each size, so every
size is as sharp as it can be; the outline keeps a steady width in pixels."""

import vector as v
from palettes import SMOOTH as C

UNITS = 256.0


def scene(size):
    ink = C["ink"]
    line = max(1.2, size / 52.0) * UNITS / size
    s = []

    def add(dist, fill, bounds, outline=ink, width=line):
        s.append(v.Shape(dist, fill, outline, width, bounds))

    shirt = v.lit(C["shirt_lt"], C["shirt"], C["shirt_dk"], 128, 170, 60)
    overall = v.lit(C["overall_lt"], C["overall"], C["overall_dk"], 128, 190, 50)
    skin = v.lit(C["skin_lt"], C["skin"], C["skin_dk"], 128, 100, 70)
    boot = v.lit(C["boot"], C["boot"], C["boot_dk"], 128, 236, 20)

    # legs and boots
    for sx in (-1, 1):
        x = 128 + sx * 24
        add(v.capsule(x, 206, x + sx * 2, 228, 16), overall, (x - 24, 186, x + 24, 250))
        add(v.intersect(v.ellipse(x + sx * 6, 236, 25, 14), v.half_plane(0, 1, 246)), boot, (x - 26, 218, x + 36, 250))
    # arms, behind the body at the shoulder
    for sx in (-1, 1):
        add(v.capsule(128 + sx * 44, 160, 128 + sx * 62, 196, 13, 12), shirt, (128 + sx * 53 - 30, 144, 128 + sx * 53 + 30, 212))
        add(v.circle(128 + sx * 64, 204, 12.5), skin, (128 + sx * 64 - 14, 190, 128 + sx * 64 + 14, 218))
    # body: shirt, bib and trousers
    add(v.box(80, 146, 176, 222, 24), shirt, (80, 146, 176, 222))
    add(v.box(90, 176, 166, 222, 10), overall, (90, 176, 166, 222))
    add(v.box(86, 196, 170, 220, 10), overall, (86, 196, 170, 220))
    for sx in (-1, 1):
        add(v.capsule(128 + sx * 31, 180, 128 + sx * 38, 150, 6), overall, (128 + sx * 34 - 10, 142, 128 + sx * 34 + 10, 188))
        add(v.circle(128 + sx * 29, 184, 5.5), v.lit(C["white"], C["shirt_lt"], C["shirt_dk"], 128 + sx * 29, 184, 5),
            (128 + sx * 29 - 7, 177, 128 + sx * 29 + 7, 191))
    add(v.box(114, 194, 142, 208, 3), v.flat(C["overall_dk"]), (114, 194, 142, 208), None)

    # head
    for sx in (-1, 1):
        add(v.ellipse(128 + sx * 55, 104, 11, 16), skin, (128 + sx * 55 - 12, 86, 128 + sx * 55 + 12, 122))
    add(v.ellipse(128, 100, 54, 52), skin, (72, 46, 184, 154))
    for sx in (-1, 1):
        add(v.ellipse(128 + sx * 45, 90, 9, 14), v.flat(C["hair"]), (128 + sx * 45 - 10, 74, 128 + sx * 45 + 10, 106))
        add(v.ellipse(128 + sx * 35, 130, 10, 6), v.flat(C["cheek"]), (128 + sx * 35 - 11, 123, 128 + sx * 35 + 11, 137), None)
        ex = 128 + sx * 21
        add(v.ellipse(ex, 112, 7, 9.5), v.flat(ink), (ex - 8, 101, ex + 8, 123), None)
        add(v.circle(ex - 2, 108.5, 2.8), v.flat(C["white"]), (ex - 6, 104, ex + 2, 113), None)
        add(v.capsule(ex - 8, 96, ex + 7, 95.5, 2.4), v.flat(C["hair_dk"]), (ex - 11, 91, ex + 10, 100), None)
    add(v.ellipse(128, 128, 7, 5.5), v.flat(C["skin_dk"]), (120, 121, 136, 135), None)
    mouth = v.intersect(v.subtract(v.circle(128, 118, 22), v.circle(128, 114, 20.5)), v.half_plane(0, -1, -131))
    add(mouth, v.flat(C["cap_dk"]), (102, 128, 154, 144), None)

    # cap
    capfill = v.lit(C["cap_lt"], C["cap"], C["cap_dk"], 120, 50, 45)
    add(v.intersect(v.ellipse(128, 80, 60, 56), v.half_plane(0, 1, 82)), capfill, (66, 22, 190, 84))
    add(v.box(110, 40, 146, 70, 4), v.lit(C["wood_lt"], C["wood"], C["wood_dk"], 128, 55, 16), (108, 38, 148, 72), ink, line * 0.8)
    inner = v.box(114, 44, 142, 66)
    add(v.intersect(v.union(v.capsule(115, 45, 141, 65, 3.2), v.capsule(115, 65, 141, 45, 3.2)), inner),
        v.flat(C["cross"]), (112, 42, 144, 68), None)
    add(v.ellipse(128, 83, 70, 11), v.lit(C["cap"], C["cap_dk"], C["cap_dk"], 128, 80, 10), (54, 70, 202, 96))
    return s


def render(size, samples=4):
    return v.render(scene(size), size, size, size / UNITS, samples)
