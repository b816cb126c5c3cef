"""A small indexed picture: every pixel holds a colour name from a palette, or
None for transparent. The hand-drawn pixel art (tiles, buttons, small icons) is
built on this, so each picture's palette stays exactly the one it was drawn in."""

from PIL import Image


class Pixmap:
    def __init__(self, width, height, palette, fill=None):
        self.width = width
        self.height = height
        self.palette = palette  # name -> (r, g, b)
        self.pixels = [[fill] * width for _ in range(height)]

    # -- drawing -----------------------------------------------------------

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            if colour is not None and colour not in self.palette:
                raise KeyError("colour %r is not in the palette" % colour)
            self.pixels[y][x] = colour

    def get(self, x, y):
        return self.pixels[y][x]

    def rect(self, x0, y0, x1, y1, colour):
        """Fills the inclusive rectangle (x0, y0) .. (x1, y1)."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, colour)

    def hline(self, x0, x1, y, colour):
        self.rect(x0, y, x1, y, colour)

    def vline(self, x, y0, y1, colour):
        self.rect(x, y0, x, y1, colour)

    def line(self, x0, y0, x1, y1, colour):
        """Bresenham line, both ends included."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.set(x0, y0, colour)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def sprite(self, ox, oy, rows, key):
        """Draws a picture given as text rows; key maps a character to a colour
        name. Characters missing from key (by convention '.') are left as they are."""
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                if ch in key:
                    self.set(ox + x, oy + y, key[ch])

    def blit(self, other, ox, oy):
        """Copies another pixmap's opaque pixels onto this one."""
        for y in range(other.height):
            for x in range(other.width):
                c = other.pixels[y][x]
                if c is not None:
                    self.set(ox + x, oy + y, c)

    def copy(self):
        out = Pixmap(self.width, self.height, self.palette)
        out.pixels = [row[:] for row in self.pixels]
        return out

    # -- output ------------------------------------------------------------

    def used_colours(self):
        """Colour names in the palette's order, only those the picture uses."""
        seen = {c for row in self.pixels for c in row}
        return [name for name in self.palette if name in seen], (None in seen)

    def to_image(self):
        """A Pillow palette image of the colours the picture uses, in the
        palette's order, transparent (if any) last."""
        names, transparent = self.used_colours()
        colours = [self.palette[n] for n in names]
        index = {n: i for i, n in enumerate(names)}
        if transparent:
            index[None] = len(colours)
            colours.append((0, 0, 0))
        image = Image.new("P", (self.width, self.height))
        image.putpalette([c for rgb in colours for c in rgb])
        image.putdata([index[c] for row in self.pixels for c in row])
        if transparent:
            image.info["transparency"] = index[None]
        return image

    def rgba_rows(self):
        return [[(self.palette[c] + (255,)) if c is not None else (0, 0, 0, 0) for c in row]
                for row in self.pixels]

    def colour_count(self):
        names, transparent = self.used_colours()
        return len(names) + (1 if transparent else 0)
