"""XPM writer. XPM is the committed form of the game's pictures: plain text that
diffs line by line, that Qt reads without any plug-in and that the dialogs
compile in as C source. Pillow reads XPM but does not write it, so this turns a
Pillow palette image into the text."""

import string

# Characters used for pixel codes, in order of preference. '"' and '\\' are left
# out because they would need escaping inside the C strings.
_CODE_CHARS = (" .+@#$%&*=-;:>,<1234567890" + string.ascii_lowercase + string.ascii_uppercase
               + "!~^/()_'[]{}|`?")


def _codes(count):
    per_pixel = 1 if count <= len(_CODE_CHARS) else 2
    if per_pixel == 1:
        return [c for c in _CODE_CHARS[:count]]
    if count > len(_CODE_CHARS) ** 2:
        raise ValueError("too many colours for a two-character XPM")
    return [a + b for a in _CODE_CHARS for b in _CODE_CHARS][:count]


def encode(name, image):
    """image: a Pillow "P" image whose palette holds the colours it uses, in the
    order the file lists them; its "transparency" index, if any, is written as
    None. name becomes the C identifier of the array. Returns the file text."""
    width, height = image.size
    pixels = list(image.getdata())
    count = max(pixels) + 1
    palette = image.getpalette()
    transparent = image.info.get("transparency")
    colours = ["None" if i == transparent else "#%02x%02x%02x" % tuple(palette[3 * i:3 * i + 3])
               for i in range(count)]
    codes = _codes(count)
    lines = ["/* XPM */", "static const char *%s[] = {" % name,
             '"%d %d %d %d",' % (width, height, count, len(codes[0]))]
    for code, colour in zip(codes, colours):
        lines.append('"%s c %s",' % (code, colour))
    for y in range(height):
        text = "".join(codes[i] for i in pixels[y * width:(y + 1) * width])
        lines.append('"%s"%s' % (text, "," if y < height - 1 else ""))
    lines.append("};")
    return "\n".join(lines) + "\n"
