"""Enlarged previews of the pictures and a mock board, for looking at the art
while tuning it. Writes PNGs into a scratch folder (default /tmp/art-preview)."""

import os
import sys

import png
import tiles as tilestrip

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def scaled(rows, factor, backdrop=(255, 0, 255)):
    out = []
    for row in rows:
        line = []
        for r, g, b, a in row:
            if a == 0:
                px = backdrop + (255,)
            else:
                px = (r, g, b, 255)
            line.extend([px] * factor)
        out.extend([line] * factor)
    return out


def save(path, rows):
    with open(path, "wb") as f:
        f.write(png.encode_rgba(len(rows[0]), len(rows), rows))


def read_map(number):
    """The rows of one map from res/maps.txt."""
    rows, inside = [], False
    with open(os.path.join(ROOT, "res", "maps.txt")) as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("map "):
                if inside:
                    break
                inside = int(line.split()[1]) == number
                continue
            if inside:
                if not line.strip() and rows:
                    break
                if line:
                    rows.append(line)
    return rows


def mock_board(number, strip):
    tile_of = {"+": 0, "-": 2, " ": 1, "*": 1, ".": 5, "#": 3, "@": 4, "^": 6, "$": 7}
    rows = read_map(number)
    cols = max(len(r) for r in rows)
    view_c, view_r = max(10, cols), max(8, len(rows))
    ox, oy = (view_c - cols) // 2, (view_r - len(rows)) // 2
    grid = [[2] * view_c for _ in range(view_r)]
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            grid[y + oy][x + ox] = tile_of.get(ch, 2)
    src = strip.rgba_rows()
    out = []
    for r in range(view_r):
        for py in range(30):
            line = []
            for c in range(view_c):
                t = grid[r][c]
                line.extend(src[py][t * 30:(t + 1) * 30])
            out.append(line)
    return out


def main():
    dest = sys.argv[1] if len(sys.argv) > 1 else "/tmp/art-preview"
    os.makedirs(dest, exist_ok=True)
    strip = tilestrip.strip()
    save(os.path.join(dest, "tiles.png"), scaled(strip.rgba_rows(), 5))
    for n in (1, 2, 3):
        save(os.path.join(dest, "board%d.png" % n), scaled(mock_board(n, strip), 2))


if __name__ == "__main__":
    main()


def extra(dest):
    import toolbar
    import keeper_sprites as ks
    from palettes import BOARD
    from pixmap import Pixmap
    bar = toolbar.strip()
    save(os.path.join(dest, "toolbar.png"), scaled(bar.rgba_rows(), 6, (212, 208, 200)))
    save(os.path.join(dest, "toolbar-dark.png"), scaled(bar.rgba_rows(), 3, (50, 50, 56)))
    for name, sprite in (("icon16", ks.ICON16_KEEPER), ("icon32", ks.ICON32_KEEPER)):
        p = Pixmap(len(sprite[0]), len(sprite), BOARD)
        p.sprite(0, 0, sprite, ks.KEY)
        save(os.path.join(dest, name + ".png"), scaled(p.rgba_rows(), 8 if name == "icon32" else 12, (212, 208, 200)))


if __name__ == "__main__":
    extra(sys.argv[1] if len(sys.argv) > 1 else "/tmp/art-preview")
