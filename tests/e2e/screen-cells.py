#!/usr/bin/env python3
"""The board on a scaled screen, cell by cell, from a screenshot.

Physical pixel p of the window shows logical position p / f: the game's cells
are 30 logical pixels, so at 1.25 or 1.75 a cell's edge falls inside a
physical pixel. The pixel belongs to the cell that holds its left (or top)
edge, p / f, which is what Qt draws there.

  screen-cells.py pixel SCALE VIEW_ORIGIN CELL first|last
      the physical pixel (from the window's edge) of the first or last pixel
      of view cell CELL along one axis; VIEW_ORIGIN is the view's logical
      offset in the window along that axis
  screen-cells.py layout SHOT.ppm TILES.ppm SCALE WX WY OX OY COLS ROWS
      one tile number per view cell, a row per line ("?" where no tile
      matches): WX, WY the window's physical corner on the screenshot, OX, OY
      the view's logical offset in the window
  screen-cells.py find SHOT.ppm TILES.ppm TILE
      "X Y" of the first place on an unscaled screenshot that shows tile
      TILE exactly, or nothing
"""
import math
import sys

TILE = 30
SLACK = 1e-9  # p / f in floating point may land a hair off a whole number


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:  # magic, width, height, maximum
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or int(fields[3]) != 255:
        sys.exit(f"{path}: not an 8-bit P6 picture")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:pos + 1 + 3 * width * height]


def first_pixel(scale, logical):
    """The first physical pixel whose left edge lies at or after logical."""
    return math.ceil(logical * scale - SLACK)


def pixel(scale, origin, cell, which):
    start = origin + TILE * cell
    if which == "first":
        return first_pixel(scale, start)
    return first_pixel(scale, start + TILE) - 1


def layout(shot, tiles, scale, wx, wy, ox, oy, cols, rows):
    sw, _, spix = read_ppm(shot)
    tw, _, tpix = read_ppm(tiles)

    def shot_at(x, y):
        i = 3 * (y * sw + x)
        return spix[i:i + 3]

    def tile_at(t, x, y):
        i = 3 * (y * tw + t * TILE + x)
        return tpix[i:i + 3]

    # Inside the cell, away from its edges: the physical pixel whose centre
    # shows logical pixel (sx, sy) of the tile.
    samples = [3, 8, 13, 18, 23, 27]
    lines = []
    for r in range(rows):
        line = ""
        for c in range(cols):
            best, best_hits = "?", 0
            for t in range(tw // TILE):
                hits = 0
                for sy in samples:
                    py = wy + math.floor((oy + TILE * r + sy + 0.5) * scale)
                    for sx in samples:
                        px = wx + math.floor((ox + TILE * c + sx + 0.5) * scale)
                        hits += shot_at(px, py) == tile_at(t, sx, sy)
                if hits > best_hits:
                    best, best_hits = str(t), hits
            line += best if best_hits == len(samples) ** 2 else "?"
        lines.append(line)
    print("\n".join(lines))


def find(shot, tiles, tile):
    sw, sh, spix = read_ppm(shot)
    tw, _, tpix = read_ppm(tiles)
    rows = [tpix[3 * (y * tw + tile * TILE):3 * (y * tw + tile * TILE + TILE)] for y in range(TILE)]
    for y in range(sh - TILE + 1):
        line = spix[3 * y * sw:3 * (y + 1) * sw]
        x = line.find(rows[0])
        while x >= 0:
            if x % 3 == 0 and x // 3 + TILE <= sw:
                px = x // 3
                if all(spix[3 * ((y + r) * sw + px):3 * ((y + r) * sw + px + TILE)] == rows[r] for r in range(TILE)):
                    print(px, y)
                    return
            x = line.find(rows[0], x + 1)


def main(args):
    if args[:1] == ["pixel"] and len(args) == 5:
        print(pixel(float(args[1]), int(args[2]), int(args[3]), args[4]))
    elif args[:1] == ["find"] and len(args) == 4:
        find(args[1], args[2], int(args[3]))
    elif args[:1] == ["layout"] and len(args) == 10:
        layout(args[1], args[2], float(args[3]), *map(int, args[4:]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
