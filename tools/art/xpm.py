"""XPM writer. XPM is the committed form of the game's pictures: plain text that
diffs line by line and that Qt reads without any plug-in."""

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


def encode(name, width, height, rows, colours):
    """rows: height lists of colour indices; colours: "#rrggbb" strings or "None".

    name becomes the C identifier of the array. Returns the file text.
    """
    codes = _codes(len(colours))
    lines = ["/* XPM */", "static const char *%s[] = {" % name,
             '"%d %d %d %d",' % (width, height, len(colours), len(codes[0]))]
    for code, colour in zip(codes, colours):
        lines.append('"%s c %s",' % (code, colour))
    for y, row in enumerate(rows):
        text = "".join(codes[i] for i in row)
        lines.append('"%s"%s' % (text, "," if y < height - 1 else ""))
    lines.append("};")
    return "\n".join(lines) + "\n"
