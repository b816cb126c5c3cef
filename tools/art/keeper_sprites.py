"""The keeper drawn by hand at the small sizes: the 30 px board figure, the
toolbar button and the 16 and 32 px icons.

Each figure is written as its left half and mirrored, so the keeper stands
square to the viewer; KEY says which colour each letter is. '.' is transparent.
"""

KEY = {
    "k": "outline", "w": "white", "r": "red", "d": "red_dk", "s": "skin",
    "b": "brown", "y": "yellow", "g": "green", "l": "lime",
}


def mirrored(left_half, odd_centre=False):
    """Completes a symmetric figure from its left half. With odd_centre the last
    column of the half is the middle column and is not repeated."""
    rows = []
    for row in left_half:
        right = row[::-1]
        if odd_centre:
            right = right[1:]
        rows.append(row + right)
    return rows


# 30 x 30: the keeper on the board. Head and cap in rows 1-12, shirt and
# overall bib 13-21, legs 22-24, boots 25-27.
BOARD_KEEPER = mirrored([
    "...............",  # 0
    "..........kkkkk",  # 1
    "........kkrrrrr",  # 2
    ".......krrrrrrr",  # 3
    ".......krrrrryy",  # 4  badge on the cap
    "......kdddddddd",  # 5  brim
    ".......kbbsssss",  # 6
    ".......kbssssss",  # 7
    ".......kbssksss",  # 8  eyes
    ".......kbssksss",  # 9
    ".......ksssssss",  # 10
    "........kssssdd",  # 11 mouth
    ".........kkssss",  # 12 chin
    "......kkkkkyyss",  # 13 collar and neck
    ".....kyyygyyyyy",  # 14 straps
    ".....kyykygyyyy",  # 15
    ".....kyykyggggg",  # 16 bib
    ".....kyykgggwgg",  # 17 buttons
    ".....ksskgggggg",  # 18 hands
    ".....ksskgggggg",  # 19
    "......kkkgggggg",  # 20
    "........kgggggg",  # 21
    "........kgggggk",  # 22
    "........kggggk.",  # 23
    "........kggggk.",  # 24
    ".......kbbbbbk.",  # 25 boots
    ".......kbbbbbk.",  # 26
    "........kkkkk..",  # 27
    "...............",  # 28
    "...............",  # 29
])


# 21 x 18: the keeper on the last toolbar button (the About command).
# Odd width, so the last column of each half row is the middle column.
BUTTON_KEEPER = mirrored([
    "......kkkkk",  # 0
    ".....krrrrr",  # 1
    ".....krrryy",  # 2  badge
    "....kdddddd",  # 3  brim
    ".....kbssss",  # 4
    ".....kbskss",  # 5  eyes
    ".....ksssss",  # 6
    "......kssdd",  # 7  mouth
    "....kkyykkk",  # 8  shoulders and chin
    "...kyyygyyy",  # 9  straps
    "...kyykgggg",  # 10 bib
    "...kyykggwg",  # 11
    "...ksskgggg",  # 12 hands
    "....kkkgggg",  # 13
    "......kgggk",  # 14
    ".....kbbbk.",  # 15 boots
    ".....kbbbk.",  # 16
    "......kkk..",  # 17
], odd_centre=True)


# 16 x 16: the small window icon. At this size the head is drawn big, so the
# cap and the face still read.
ICON16_KEEPER = mirrored([
    "....kkkk",  # 0
    "...krrrr",  # 1
    "...krrry",  # 2  badge
    "..kddddd",  # 3  brim
    "...kbsss",  # 4
    "...kbsks",  # 5  eyes
    "...kssss",  # 6
    "....kssd",  # 7  mouth
    "..kkykkk",  # 8
    ".kyyyygy",  # 9  straps
    ".kyykggg",  # 10 bib
    ".ksskggg",  # 11 hands
    "..kkkggg",  # 12
    "....kggk",  # 13
    "...kbbk.",  # 14 boots
    "....kk..",  # 15
])


# 32 x 32: the large window icon, the board figure given a little more height.
ICON32_KEEPER = mirrored([
    "...........kkkkk",  # 0
    ".........kkrrrrr",  # 1
    "........krrrrrrr",  # 2
    "........krrrrrrr",  # 3
    "........krrrrryy",  # 4  badge
    "......kkdddddddd",  # 5  brim
    "......kddddddddd",  # 6
    "........kbbsssss",  # 7
    "........kbssssss",  # 8
    "........kbsskkss",  # 9  eyes
    "........kbsskkss",  # 10
    "........kbssssss",  # 11
    "........ksssssss",  # 12
    ".........ksssssd",  # 13 mouth
    "..........kkssss",  # 14 chin
    ".......kkkkkyyss",  # 15 collar
    "......kyyyygyyyy",  # 16 straps
    ".....kyyyyyygyyy",  # 17
    ".....kyyykyyyggg",  # 18 bib
    ".....kyyykyggggg",  # 19
    ".....kyyykggggwg",  # 20 buttons
    ".....kyyykgggggg",  # 21
    ".....kssskgggggg",  # 22 hands
    ".....kssskgggggg",  # 23
    "......kkkkgggggg",  # 24
    ".........kgggggk",  # 25
    ".........kggggk.",  # 26
    ".........kggggk.",  # 27
    "........kbbbbbk.",  # 28 boots
    ".......kbbbbbbk.",  # 29
    ".......kbbbbbbk.",  # 30
    "........kkkkkk..",  # 31
])
