"""The bridge to Pillow (Debian's python3-pil), which writes the PNG files and
reduces the portrait's colours: pictures drawn here as rows of (r, g, b, a)
become Pillow images, and Pillow images become file bytes."""

import io

from PIL import Image


def rgba_image(rows):
    """rows: lists of (r, g, b, a) tuples, all of one length."""
    image = Image.new("RGBA", (len(rows[0]), len(rows)))
    image.putdata([px for row in rows for px in row])
    return image


def indexed(rgba, max_colours):
    """The picture with at most max_colours colours, its palette holding only
    the colours it uses; alpha is dropped. Median cut, then one k-means pass,
    which keeps small bright details such as the eyes' highlights true; no
    dithering, which would only speckle the flat areas."""
    image = rgba.convert("RGB").quantize(max_colours, method=Image.Quantize.MEDIANCUT, kmeans=1,
                                         dither=Image.Dither.NONE)
    used = sorted(index for _, index in image.getcolors(max_colours))
    return image.remap_palette(used)


def png_bytes(image):
    out = io.BytesIO()
    image.save(out, "PNG", compress_level=9)
    return out.getvalue()
