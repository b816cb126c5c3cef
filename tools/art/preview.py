#!/usr/bin/env python3
"""Enlarged copies of every picture, and mock boards laid out from the tile
strip, for looking at the art while tuning it:

    python3 tools/art/preview.py [folder]     (default /tmp/art-preview)

Transparent parts are shown on a toolbar-grey backdrop (and the toolbar also
on a dark one, as a dark desktop theme would show it)."""

import os
import sys

from PIL import Image

sys.dont_write_bytecode = True

import images  # noqa: E402
import keeper_smooth  # noqa: E402
import keeper_sprites  # noqa: E402
import portrait  # noqa: E402
import tiles  # noqa: E402
import toolbar  # noqa: E402
from generate import LARGE_ICON_SIZES, small_icon  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
LIGHT, DARK = (212, 208, 200), (50, 50, 56)

# A made-up board that puts every tile next to every other: box and keeper on
# targets, walls in runs and corners, outside all round.
SAMPLER = [
    "----------",
    "-++++++++-",
    "-+ .#@ ++-",
    "-+$ ^ . +-",
    "-+ @ #  +-",
    "-++++ +++-",
    "----+++---",
    "----------",
]


def scaled(rows, factor, backdrop=LIGHT):
    """The picture on the backdrop, each pixel a factor x factor block."""
    picture = images.rgba_image(rows)
    shown = Image.alpha_composite(Image.new("RGBA", picture.size, backdrop + (255,)), picture)
    return shown.resize((picture.width * factor, picture.height * factor), Image.Resampling.NEAREST)


def save(path, picture):
    picture.save(path)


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
                if not line.strip():
                    if rows:
                        break
                    continue
                rows.append(line)
    return rows


def mock_board(rows, strip):
    """Lays a map out the way the game does: at least 10 x 8 cells, the map
    centred, outside tiles round it."""
    tile_of = {"+": tiles.WALL, "-": tiles.OUTSIDE, " ": tiles.FLOOR, "*": tiles.FLOOR,
               ".": tiles.TARGET, "#": tiles.BOX, "@": tiles.BOX_ON_TARGET,
               "^": tiles.KEEPER, "$": tiles.KEEPER_ON_TARGET}
    cols = max(len(r) for r in rows)
    view_c, view_r = max(10, cols), max(8, len(rows))
    ox, oy = (view_c - cols) // 2, (view_r - len(rows)) // 2
    grid = [[tiles.OUTSIDE] * view_c for _ in range(view_r)]
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            grid[y + oy][x + ox] = tile_of.get(ch, tiles.OUTSIDE)
    src = strip.rgba_rows()
    size = tiles.TILE
    out = []
    for r in range(view_r):
        for py in range(size):
            line = []
            for c in range(view_c):
                t = grid[r][c]
                line.extend(src[py][t * size:(t + 1) * size])
            out.append(line)
    return out


def main():
    dest = sys.argv[1] if len(sys.argv) > 1 else "/tmp/art-preview"
    os.makedirs(dest, exist_ok=True)

    strip = tiles.strip()
    save(os.path.join(dest, "tiles.png"), scaled(strip.rgba_rows(), 5))
    for n in (1, 2, 3):
        save(os.path.join(dest, "board%d.png" % n), scaled(mock_board(read_map(n), strip), 2))
    save(os.path.join(dest, "sampler.png"), scaled(mock_board(SAMPLER, strip), 2))

    bar = toolbar.strip().rgba_rows()
    save(os.path.join(dest, "toolbar.png"), scaled(bar, 6))
    save(os.path.join(dest, "toolbar-dark.png"), scaled(bar, 3, DARK))

    for size, sprite in ((16, keeper_sprites.ICON16_KEEPER), (32, keeper_sprites.ICON32_KEEPER)):
        save(os.path.join(dest, "icon%d.png" % size), scaled(small_icon(sprite).rgba_rows(), 256 // size))
    for size in LARGE_ICON_SIZES:
        save(os.path.join(dest, "icon%d.png" % size), scaled(keeper_smooth.render(size), 1))

    save(os.path.join(dest, "portrait.png"), scaled(portrait.render(), 5))
    print("previews in", dest)


if __name__ == "__main__":
    main()
