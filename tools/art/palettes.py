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
