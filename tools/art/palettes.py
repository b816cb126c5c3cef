"""Named colours of the game's pictures. Tune a colour here and regenerate.

The tile strip may use at most 16 colours, so the board palette below is the
whole budget: every tile, and the keeper drawn on them, shares these entries.
The toolbar and the small icons use the same entries so they look like the board.
"""

BOARD = {
    "outline":    (0x18, 0x16, 0x1c),  # near black: outlines, eyes
    "white":      (0xf4, 0xf4, 0xec),  # highlights, cap badge, buttons
    "stone_lt":   (0xc8, 0xc8, 0xc4),  # wall: lit edges
    "stone":      (0x98, 0x98, 0x94),  # wall: block faces
    "stone_dk":   (0x5c, 0x5c, 0x5c),  # wall: shadow and mortar; outside mortar
    "blue_lt":    (0x5a, 0x7c, 0xc8),  # floor: lit brick edges
    "blue":       (0x38, 0x58, 0xa4),  # floor: brick faces
    "blue_dk":    (0x1e, 0x2c, 0x66),  # floor: mortar, shadows on the floor
    "moss":       (0x74, 0x84, 0x6a),  # outside: grey-green brick
    "yellow":     (0xe8, 0xb8, 0x38),  # crate wood, keeper's shirt
    "brown":      (0x98, 0x62, 0x1c),  # crate seams, hair, boots
    "green":      (0x2e, 0x9a, 0x3a),  # crate cross, keeper's overalls, ball shade
    "red":        (0xcc, 0x34, 0x28),  # crate on a target, keeper's cap
    "red_dk":     (0x7a, 0x1c, 0x18),  # shade of red, cap brim, mouth
    "lime":       (0xbc, 0xe0, 0x40),  # the target ball
    "skin":       (0xf0, 0xb8, 0x88),  # keeper's face and hands
}


# The smooth pictures (the keeper portrait and the large icons) are shaded, so
# each material has a lit, a base and a shadowed tone. The base tones follow
# the board palette so the keeper is recognisably the same person.
SMOOTH = {
    "ink":        (0x1c, 0x18, 0x20),
    "white":      (0xf8, 0xf6, 0xee),
    "cap_lt":     (0xf0, 0x5c, 0x48),
    "cap":        (0xcc, 0x34, 0x28),
    "cap_dk":     (0x7a, 0x1c, 0x18),
    "skin_lt":    (0xfc, 0xd4, 0xa8),
    "skin":       (0xf0, 0xb8, 0x88),
    "skin_dk":    (0xc8, 0x88, 0x60),
    "cheek":      (0xf4, 0x9c, 0x84),
    "hair":       (0x8a, 0x56, 0x18),
    "hair_dk":    (0x5a, 0x36, 0x10),
    "shirt_lt":   (0xfc, 0xd8, 0x60),
    "shirt":      (0xe8, 0xb8, 0x38),
    "shirt_dk":   (0xb0, 0x80, 0x20),
    "overall_lt": (0x4c, 0xc0, 0x58),
    "overall":    (0x2e, 0x9a, 0x3a),
    "overall_dk": (0x1a, 0x64, 0x24),
    "boot":       (0x98, 0x62, 0x1c),
    "boot_dk":    (0x5e, 0x3a, 0x10),
    "wood_lt":    (0xf8, 0xd0, 0x58),
    "wood":       (0xe8, 0xb8, 0x38),
    "wood_dk":    (0x98, 0x62, 0x1c),
    "cross":      (0x2e, 0x9a, 0x3a),
    "cross_lt":   (0x5c, 0xc4, 0x5c),
    "wall_lt":    (0xb4, 0xb8, 0xc0),
    "wall":       (0x94, 0x98, 0xa2),
    "wall_dk":    (0x6c, 0x70, 0x7a),
    "mortar":     (0x54, 0x58, 0x62),
}
