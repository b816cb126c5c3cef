"""Minimal PNG writer (zlib + struct only), so the art generator needs nothing
outside the standard library.

Two forms are written: true colour with alpha for the large smooth icons, and
indexed colour (with a transparency table) for the small pixel-art icons, which
keeps their palette exactly as drawn.
"""

import struct
import zlib

_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _header(width, height, bit_depth, colour_type):
    return _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0))


def encode_rgba(width, height, rows):
    """rows: height lists of width (r, g, b, a) tuples."""
    raw = bytearray()
    for row in rows:
        raw.append(0)  # filter type: none
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))
    return (_SIGNATURE + _header(width, height, 8, 6)
            + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b""))


def encode_indexed(width, height, rows, palette):
    """rows: height lists of palette indices; palette: (r, g, b, a) tuples, at most 256.

    Uses 4 bits a pixel when the palette fits in 16 entries, 8 otherwise.
    """
    if not 1 <= len(palette) <= 256:
        raise ValueError("palette must have 1..256 entries")
    depth = 4 if len(palette) <= 16 else 8
    raw = bytearray()
    for row in rows:
        raw.append(0)
        if depth == 8:
            raw += bytes(row)
        else:
            padded = list(row) + [0] * (len(row) % 2)
            raw += bytes((padded[i] << 4) | padded[i + 1] for i in range(0, len(padded), 2))
    plte = b"".join(bytes(c[:3]) for c in palette)
    alphas = bytes(c[3] for c in palette)
    # The transparency table may stop after the last entry that is not opaque.
    alphas = alphas.rstrip(b"\xff")
    out = _SIGNATURE + _header(width, height, depth, 3) + _chunk(b"PLTE", plte)
    if alphas:
        out += _chunk(b"tRNS", alphas)
    return out + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b"")
