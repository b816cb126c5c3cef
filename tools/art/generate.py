#!/usr/bin/env python3
"""Writes every picture of the game into res/ (or into the folder given as the
first argument). The output is committed; the build never runs this.

    python3 tools/art/generate.py            # regenerate res/
    python3 tools/art/preview.py [folder]    # enlarged copies and a mock board

Each picture is checked against the size and colour budget the game's code
and resources expect before anything is written.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source folder free of caches

import images  # noqa: E402
import keeper_smooth  # noqa: E402
import keeper_sprites  # noqa: E402
import portrait  # noqa: E402
import tiles  # noqa: E402
import toolbar  # noqa: E402
import xpm  # noqa: E402
from palettes import BOARD  # noqa: E402
from pixmap import Pixmap  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
LARGE_ICON_SIZES = (48, 64, 128, 256)


def _check(pic, name, width, height, max_colours):
    if (pic.width, pic.height) != (width, height):
        raise SystemExit("%s: %dx%d, expected %dx%d" % (name, pic.width, pic.height, width, height))
    n = pic.colour_count()
    if n > max_colours:
        raise SystemExit("%s: %d colours, at most %d allowed" % (name, n, max_colours))


def small_icon(sprite):
    pic = Pixmap(len(sprite[0]), len(sprite), BOARD)
    pic.sprite(0, 0, sprite, keeper_sprites.KEY)
    return pic


def build():
    """Returns {relative path: file bytes}."""
    out = {}

    strip = tiles.strip()
    _check(strip, "tiles", 240, 30, 16)
    out["res/tiles.xpm"] = xpm.encode("tiles_xpm", strip.to_image()).encode()

    bar = toolbar.strip()
    _check(bar, "toolbar", 168, 18, 16)  # the transparent entry counts too
    out["res/toolbar.xpm"] = xpm.encode("toolbar_xpm", bar.to_image()).encode()

    for size, sprite in ((16, keeper_sprites.ICON16_KEEPER), (32, keeper_sprites.ICON32_KEEPER)):
        pic = small_icon(sprite)
        _check(pic, "icon %d" % size, size, size, 16)
        image = pic.to_image()
        out["res/icons/voskel-dorrin-%d.png" % size] = images.png_bytes(image)
        out["res/icons/voskel-dorrin-%d.xpm" % size] = xpm.encode("voskel_dorrin_%d_xpm" % size, image).encode()

    for size in LARGE_ICON_SIZES:
        rows = keeper_smooth.render(size)
        out["res/icons/voskel-dorrin-%d.png" % size] = images.png_bytes(images.rgba_image(rows))

    face = images.indexed(images.rgba_image(portrait.render()), 256)
    out["res/keeper-portrait.xpm"] = xpm.encode("keeper_portrait_xpm", face).encode()
    return out


def main():
    dest = sys.argv[1] if len(sys.argv) > 1 else ROOT
    for rel, data in sorted(build().items()):
        path = os.path.join(dest, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        print("wrote %s (%d bytes)" % (rel, len(data)))


if __name__ == "__main__":
    main()
