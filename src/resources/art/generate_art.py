#!/usr/bin/env python3
"""Draws Foliobox's pictures and writes them as the files the build takes in.

Writes the splash card (splash.bmp, 403 x 236), the six 32 x 32 toolbar
images (open, home, back, forward, contents and about .bmp) and the window
icon foliobox.ico (32 x 32 and 16 x 16, 16 colours).

    python3 generate_art.py [output-folder]

Without an argument the files are written beside this script. Only the
standard library is used, and the output is the same, byte for byte, on
every run: the build and its tests rely on the committed files matching it.
"""

import os
import struct
import sys

# ---------------------------------------------------------------------------
# Colours
# ---------------------------------------------------------------------------

WHITE = (255, 255, 255)
# Light grey (192, 192, 192) is the colour that the toolkit makes transparent
# in bitmaps loaded from resources, so the pictures use other greys.
FORBIDDEN_GREY = (192, 192, 192)

CARD_YELLOW = (255, 243, 122)
CARD_INK = (52, 40, 12)

OUTLINE = (36, 36, 40)
PAPER_SHADE = (232, 232, 236)
PAPER_FOLD = (220, 220, 228)
PAPER_FOLD_DARK = (176, 176, 186)

RED = (224, 32, 24)
RED_LIGHT = (255, 104, 88)
RED_DARK = (120, 8, 8)

ARROW_BLACK = (0, 0, 0)

ORANGE = (255, 140, 16)
ORANGE_LIGHT = (255, 196, 96)
ORANGE_DARK = (128, 60, 0)

FOLDER_BEIGE = (240, 216, 160)
FOLDER_LIGHT = (252, 238, 204)
FOLDER_BACK = (214, 184, 122)
FOLDER_DARK = (104, 76, 28)

ROOF_GREY = (128, 128, 128)
ROOF_LIGHT = (168, 168, 168)
ROOF_DARK = (96, 96, 96)
WALL_ORANGE = (244, 132, 40)
WALL_SHADE = (206, 100, 20)

FORM_GREY = (212, 212, 212)
FORM_SHADE = (160, 160, 160)
TITLE_BLUE = (24, 72, 200)
TITLE_LIGHT = (96, 140, 240)

GREEN = (24, 168, 40)
GREEN_LIGHT = (112, 220, 104)
GREEN_DARK = (0, 72, 8)

# ---------------------------------------------------------------------------
# Canvas and drawing
# ---------------------------------------------------------------------------


class Canvas:
    """A picture of RGB pixels, (0, 0) at the top left."""

    def __init__(self, width, height, colour):
        self.width = width
        self.height = height
        self.rows = [[colour] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = colour

    def fill_rect(self, x0, y0, x1, y1, colour):
        """Fills the rectangle with corners (x0, y0) and (x1, y1), both included."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, colour)

    def frame_rect(self, x0, y0, x1, y1, colour):
        for x in range(x0, x1 + 1):
            self.set(x, y0, colour)
            self.set(x, y1, colour)
        for y in range(y0, y1 + 1):
            self.set(x0, y, colour)
            self.set(x1, y, colour)

    def sprite(self, x0, y0, art, palette):
        """Paints pixel art given as rows of characters; '.' leaves the canvas as it is."""
        for dy, row in enumerate(art):
            for dx, key in enumerate(row):
                if key != ".":
                    self.set(x0 + dx, y0 + dy, palette[key])

    def mask(self, x0, y0, mask, colour):
        for dy, row in enumerate(mask):
            for dx, on in enumerate(row):
                if on:
                    self.set(x0 + dx, y0 + dy, colour)


def sprite_rows(text):
    """Turns a block of pixel art into its rows, dropping blank lines and indentation."""
    return [line.strip() for line in text.strip().splitlines() if line.strip()]


def mirrored(art):
    return [row[::-1] for row in art]


# ---------------------------------------------------------------------------
# Bitmap font
# ---------------------------------------------------------------------------

# A proportional pixel font: capitals are 7 pixels high, small letters 5, and
# two rows below the baseline hold the descenders. Each block names its glyphs
# on its first line, then gives their nine rows side by side.
FONT_BLOCKS = r"""
A     B     C     D     E    F    G     H     I   J    K     L
.###. ####. .###. ####. #### #### .###. #...# ### ...# #...# #...
#...# #...# #...# #...# #... #... #...# #...# .#. ...# #..#. #...
#...# #...# #.... #...# #... #... #.... #...# .#. ...# #.#.. #...
##### ####. #.... #...# ###. ###. #.### ##### .#. ...# ##... #...
#...# #...# #.... #...# #... #... #...# #...# .#. ...# #.#.. #...
#...# #...# #...# #...# #... #... #...# #...# .#. #..# #..#. #...
#...# ####. .###. ####. #### #... .#### #...# ### .##. #...# ####
..... ..... ..... ..... .... .... ..... ..... ... .... ..... ....
..... ..... ..... ..... .... .... ..... ..... ... .... ..... ....

M     N     O     P     Q     R     S     T     U     V     W     X     Y     Z
#...# #...# .###. ####. .###. ####. .###. ##### #...# #...# #...# #...# #...# #####
##.## ##..# #...# #...# #...# #...# #...# ..#.. #...# #...# #...# #...# #...# ....#
#.#.# ##..# #...# #...# #...# #...# #.... ..#.. #...# #...# #...# .#.#. .#.#. ...#.
#.#.# #.#.# #...# ####. #...# ####. .###. ..#.. #...# #...# #.#.# ..#.. ..#.. ..#..
#...# #..## #...# #.... #.#.# #.#.. ....# ..#.. #...# #...# #.#.# .#.#. ..#.. .#...
#...# #..## #...# #.... #..#. #..#. #...# ..#.. #...# .#.#. ##.## #...# ..#.. #....
#...# #...# .###. #.... .##.# #...# .###. ..#.. .###. ..#.. #...# #...# ..#.. #####
..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... .....
..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... .....

a    b    c    d    e    f   g    h    i j  k    l m     n    o    p    q
.... #... .... ...# .... .## .... #... # .# #... # ..... .... .... .... ....
.... #... .... ...# .... #.. .... #... . .. #... # ..... .... .... .... ....
.##. ###. .### .### .##. ### .### ###. # .# #..# # ####. ###. .##. ###. .###
...# #..# #... #..# #..# #.. #..# #..# # .# #.#. # #.#.# #..# #..# #..# #..#
.### #..# #... #..# #### #.. #..# #..# # .# ##.. # #.#.# #..# #..# #..# #..#
#..# #..# #... #..# #... #.. #..# #..# # .# #.#. # #.#.# #..# #..# #..# #..#
.### ###. .### .### .### #.. .### #..# # .# #..# # #.#.# #..# .##. ###. .###
.... .... .... .... .... ... ...# .... . .# .... . ..... .... .... #... ...#
.... .... .... .... .... ... .##. .... . #. .... . ..... .... .... #... ...#

r    s    t    u    v     w     x    y    z
.... .... .#.. .... ..... ..... .... .... ....
.... .... .#.. .... ..... ..... .... .... ....
#.## .### ###. #..# #...# #...# #..# #..# ####
##.. #... .#.. #..# #...# #...# #..# #..# ...#
#... .##. .#.. #..# .#.#. #.#.# .##. #..# .##.
#... ...# .#.. #..# .#.#. #.#.# #..# #..# #...
#... ###. ..## .### ..#.. .#.#. #..# .### ####
.... .... .... .... ..... ..... .... ...# ....
.... .... .... .... ..... ..... .... .##. ....

0     1   2     3     4     5     6     7     8     9
.###. .#. .###. ##### ...#. ##### ..##. ##### .###. .###.
#...# ##. #...# ...#. ..##. #.... .#... ....# #...# #...#
#..## .#. ....# ..#.. .#.#. ####. #.... ...#. #...# #...#
#.#.# .#. ...#. ...#. #..#. ....# ####. ..#.. .###. .####
##..# .#. ..#.. ....# ##### ....# #...# .#... #...# ....#
#...# .#. .#... #...# ...#. #...# #...# .#... #...# ...#.
.###. ### ##### .###. ...#. .###. .###. .#... .###. .##..
..... ... ..... ..... ..... ..... ..... ..... ..... .....
..... ... ..... ..... ..... ..... ..... ..... ..... .....

space . , : ; ! ?     ' "   (   )   -   /   +
...   . . . . # .###. # #.# ..# #.. ... ..# ...
...   . . . . # #...# # #.# .#. .#. ... ..# ...
...   . . . . # ....# . ... #.. ..# ... .#. .#.
...   . . # # # ...#. . ... #.. ..# ... .#. ###
...   . . . . # ..#.. . ... #.. ..# ### .#. .#.
...   . . . . . ..... . ... #.. ..# ... #.. ...
...   # # # # # ..#.. . ... .#. .#. ... #.. ...
...   . # . # . ..... . ... ..# #.. ... ... ...
...   . . . . . ..... . ... ... ... ... ... ...
"""

GLYPH_ROWS = 9


def parse_font(blocks):
    font = {}
    lines = blocks.strip("\n").splitlines()
    index = 0
    while index < len(lines):
        if not lines[index].strip():
            index += 1
            continue
        names = lines[index].split()
        rows = [line.split() for line in lines[index + 1:index + 1 + GLYPH_ROWS]]
        for column, name in enumerate(names):
            glyph = [row[column] for row in rows]
            if len({len(row) for row in glyph}) != 1:
                raise ValueError("glyph %r has rows of different widths" % name)
            font[" " if name == "space" else name] = [[c == "#" for c in row] for row in glyph]
        index += 1 + GLYPH_ROWS
    return font


FONT = parse_font(FONT_BLOCKS)
LETTER_SPACING = 1
TITLE_LETTER_SPACING = 3


def joined(glyphs, spacing):
    """Sets glyph masks of one height side by side, spacing pixels apart."""
    width = sum(len(g[0]) for g in glyphs) + spacing * (len(glyphs) - 1)
    mask = [[False] * width for _ in range(len(glyphs[0]))]
    x = 0
    for glyph in glyphs:
        for y, row in enumerate(glyph):
            for dx, on in enumerate(row):
                if on:
                    mask[y][x + dx] = True
        x += len(glyph[0]) + spacing
    return mask


def text_mask(text):
    """Renders a line in the body face as rows of booleans, GLYPH_ROWS high."""
    return joined([FONT[c] for c in text], LETTER_SPACING)


def scale3x(mask):
    """Triples a mask with the Scale3x rule, which rounds off diagonal steps."""
    height, width = len(mask), len(mask[0])

    def at(x, y):
        return 0 <= x < width and 0 <= y < height and mask[y][x]

    out = [[False] * (3 * width) for _ in range(3 * height)]
    for y in range(height):
        for x in range(width):
            a, b, c = at(x - 1, y - 1), at(x, y - 1), at(x + 1, y - 1)
            d, e, f = at(x - 1, y), at(x, y), at(x + 1, y)
            g, h, i = at(x - 1, y + 1), at(x, y + 1), at(x + 1, y + 1)
            block = [e] * 9
            if b != h and d != f:
                block[0] = d if d == b else e
                block[1] = b if (d == b and e != c) or (b == f and e != a) else e
                block[2] = f if b == f else e
                block[3] = d if (d == b and e != g) or (d == h and e != a) else e
                block[5] = f if (b == f and e != i) or (h == f and e != c) else e
                block[6] = d if d == h else e
                block[7] = h if (d == h and e != i) or (h == f and e != g) else e
                block[8] = f if h == f else e
            for n, on in enumerate(block):
                out[3 * y + n // 3][3 * x + n % 3] = on
    return out


def emboldened(mask):
    """Thickens every stroke by one pixel to the right."""
    width = len(mask[0]) + 1
    out = []
    for row in mask:
        out.append([row[x] if x < len(row) else False for x in range(width)])
        for x in range(len(row)):
            if row[x]:
                out[-1][x + 1] = True
    return out


def title_mask(text):
    """Renders a line in the title face: the body glyphs tripled, then thickened.

    Each glyph is scaled on its own so that the rounding of Scale3x never
    joins neighbouring letters."""
    return joined([emboldened(scale3x(FONT[c])) for c in text], TITLE_LETTER_SPACING)


# ---------------------------------------------------------------------------
# The splash card
# ---------------------------------------------------------------------------

SPLASH_TITLE = "Foliobox 1.1"
SPLASH_RIGHTS = "Copyright (C) 2026 Foliobox Team. All rights reserved."
SPLASH_WARNING = [
    "Warning: this computer program is protected by",
    "copyright law and international treaties.",
    "Unauthorised reproduction or distribution of this",
    "program, or of any part of it, may result in severe",
    "civil and criminal penalties, and will be prosecuted",
    "to the maximum extent possible under the law.",
]


def draw_splash():
    card = Canvas(403, 236, CARD_YELLOW)
    # A double rule a little inside the edge frames the card.
    card.frame_rect(6, 6, card.width - 7, card.height - 7, CARD_INK)
    card.frame_rect(9, 9, card.width - 10, card.height - 10, CARD_INK)

    title = title_mask(SPLASH_TITLE)
    card.mask((card.width - len(title[0])) // 2, 38, title, CARD_INK)

    rights = text_mask(SPLASH_RIGHTS)
    card.mask((card.width - len(rights[0])) // 2, 76, rights, CARD_INK)

    # The warning is a left-aligned block, centred on the card as a whole,
    # under a rule as wide as the block.
    lines = [text_mask(text) for text in SPLASH_WARNING]
    block_width = max(len(line[0]) for line in lines)
    left = (card.width - block_width) // 2
    for x in range(left, left + block_width):
        card.set(x, 95, CARD_INK)
    for number, line in enumerate(lines):
        card.mask(left, 108 + 16 * number, line, CARD_INK)
    return card


# ---------------------------------------------------------------------------
# The toolbar images
# ---------------------------------------------------------------------------

SHEET_LEFT, SHEET_TOP, SHEET_RIGHT, SHEET_BOTTOM = 6, 1, 25, 30
FOLD = 7


def draw_sheet(canvas):
    """A sheet of paper with its lower right corner folded over."""
    left, top, right, bottom = SHEET_LEFT, SHEET_TOP, SHEET_RIGHT, SHEET_BOTTOM
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            # Pixels beyond the fold's diagonal are gone with the corner.
            if (x - (right - FOLD)) + (y - (bottom - FOLD)) > FOLD:
                continue
            canvas.set(x, y, WHITE)
    # A faint shade along the right and bottom edges gives the sheet some body.
    for y in range(top + 1, bottom - FOLD):
        canvas.set(right - 1, y, PAPER_SHADE)
    for x in range(left + 1, right - FOLD):
        canvas.set(x, bottom - 1, PAPER_SHADE)
    # The folded flap: a triangle with its right angle toward the sheet.
    fx, fy = right - FOLD, bottom - FOLD
    # It is lit in its inner corner and darkens toward the crease.
    for y in range(fy, bottom + 1):
        for x in range(fx, right + 1):
            distance = (x - fx) + (y - fy)
            if distance <= FOLD:
                canvas.set(x, y, PAPER_FOLD if distance < FOLD - 2 else PAPER_FOLD_DARK)
    # Outline: edges, the flap's two straight edges and the diagonal crease.
    for x in range(left, right + 1):
        canvas.set(x, top, OUTLINE)
    for y in range(top, bottom + 1):
        canvas.set(left, y, OUTLINE)
    for y in range(top, fy + 1):
        canvas.set(right, y, OUTLINE)
    for x in range(left, fx + 1):
        canvas.set(x, bottom, OUTLINE)
    for i in range(FOLD + 1):
        canvas.set(fx + i, fy, OUTLINE)
        canvas.set(fx, fy + i, OUTLINE)
        canvas.set(right - i, fy + i, OUTLINE)


def tool_canvas():
    return Canvas(32, 32, WHITE)


BIG_X = sprite_rows("""
    .rrr..............rrr.
    rLLLr............rLLLr
    rRRRLr..........rLRRRr
    rRRRRLr........rLRRRRr
    .rRRRRLr......rLRRRRr.
    ..rRRRRLr....rLRRRRr..
    ...rRRRRLr..rLRRRRr...
    ....rRRRRLrrLRRRRr....
    .....rRRRRLLRRRRr.....
    ......rRRRRRRRRr......
    .......rRRRRRRr.......
    .......rRRRRRRr.......
    ......rLRRRRRRLr......
    .....rLRRRRRRRRLr.....
    ....rLRRRRrrRRRRLr....
    ...rLRRRRr..rRRRRLr...
    ..rLRRRRr....rRRRRLr..
    .rLRRRRr......rRRRRLr.
    rLRRRRr........rRRRRLr
    rRRRRr..........rRRRRr
    rRRRr............rRRRr
    .rrr..............rrr.
""")


def draw_open():
    image = tool_canvas()
    draw_sheet(image)
    image.sprite(5, 5, BIG_X, {"R": RED, "L": RED_LIGHT, "r": RED_DARK})
    return image


ARROW_LEFT = sprite_rows("""
    .......#........
    ......##........
    .....###........
    ....####........
    ...#####........
    ..##############
    .###############
    ################
    .###############
    ..##############
    ...#####........
    ....####........
    .....###........
    ......##........
    .......#........
""")


def draw_back():
    image = tool_canvas()
    draw_sheet(image)
    image.sprite(8, 7, ARROW_LEFT, {"#": ARROW_BLACK})
    return image


def draw_forward():
    image = tool_canvas()
    draw_sheet(image)
    image.sprite(8, 7, mirrored(ARROW_LEFT), {"#": ARROW_BLACK})
    return image


QUESTION_MARK = sprite_rows("""
    ...kkkkkkk...
    ..kLLLLLLLk..
    .kLOOOOOOOOk.
    kLOOOkkkkOOOk
    kOOOk...kOOOk
    .kkk....kOOOk
    .......kOOOOk
    ......kOOOOk.
    .....kOOOOk..
    ....kOOOOk...
    ....kOOOk....
    ....kOOOk....
    .....kkk.....
    .............
    .....kkk.....
    ....kLOOk....
    ....kOOOk....
    ....kOOOk....
    .....kkk.....
""")


def draw_contents():
    image = tool_canvas()
    draw_sheet(image)
    image.sprite(9, 5, QUESTION_MARK, {"O": ORANGE, "L": ORANGE_LIGHT, "k": ORANGE_DARK})
    return image


HOUSE = sprite_rows("""
    .......k.......
    ......kGk......
    .....kGggk.....
    ....kGgggsk....
    ...kGgggggsk...
    ..kGgggggggsk..
    .kGgggggggggsk.
    kkkkkkkkkkkkkkk
    .kOOOOOOOOOOSk.
    .kOOOkkkkkOOSk.
    .kOOOkWWWkOOSk.
    .kOOOkWWWkOOSk.
    .kOOOkWWWkOOSk.
    .kOOOkWWWkOOSk.
    .kkkkkkkkkkkkk.
""")


def draw_home():
    image = tool_canvas()
    # The folder: its back with the tab, and in front of it the lighter flap.
    image.fill_rect(1, 4, 11, 7, FOLDER_BACK)
    image.frame_rect(1, 4, 11, 7, FOLDER_DARK)
    image.fill_rect(1, 7, 26, 26, FOLDER_BACK)
    image.frame_rect(1, 7, 26, 26, FOLDER_DARK)
    image.fill_rect(2, 11, 25, 25, FOLDER_BEIGE)
    for x in range(1, 27):
        image.set(x, 10, FOLDER_DARK)
    for x in range(2, 26):
        image.set(x, 11, FOLDER_LIGHT)
    image.sprite(17, 16, HOUSE, {
        "k": OUTLINE, "g": ROOF_GREY, "G": ROOF_LIGHT, "s": ROOF_DARK,
        "O": WALL_ORANGE, "S": WALL_SHADE, "W": WHITE,
    })
    return image


LETTER_A = sprite_rows("""
    ...kkkkkkk....
    ..kLLLLLLLk...
    .kLGGGGGGGGk..
    .kGGkkkkGGGGk.
    ..kk....kGGGk.
    ...kkkkkkGGGk.
    ..kLGGGGGGGGk.
    .kLGGGGGGGGGk.
    kGGGkkkkkGGGk.
    kGGGk...kGGGk.
    kGGGk...kGGGk.
    kGGGGkkkGGGGk.
    .kGGGGGGGGGGGk
    ..kGGGGGkGGGGk
    ...kkkkk.kkkk.
""")


ROUND_BUTTON = sprite_rows("""
    .kkk.
    kWWWk
    kWWsk
    kWssk
    .kkk.
""")


def draw_about():
    image = tool_canvas()
    # The form window: a grey body with a raised edge, under a blue title bar
    # that carries two round buttons at its right end.
    image.fill_rect(1, 2, 25, 24, FORM_GREY)
    for x in range(2, 25):
        image.set(x, 11, WHITE)
        image.set(x, 23, FORM_SHADE)
    for y in range(11, 24):
        image.set(2, y, WHITE)
        image.set(24, y, FORM_SHADE)
    image.fill_rect(2, 3, 24, 9, TITLE_BLUE)
    for x in range(2, 25):
        image.set(x, 3, TITLE_LIGHT)
    image.frame_rect(1, 2, 25, 24, OUTLINE)
    for x in range(1, 26):
        image.set(x, 10, OUTLINE)
    for left in (13, 19):
        image.sprite(left, 4, ROUND_BUTTON, {"k": OUTLINE, "W": WHITE, "s": FORM_SHADE})
    image.sprite(17, 16, LETTER_A, {"k": GREEN_DARK, "G": GREEN, "L": GREEN_LIGHT})
    return image


# ---------------------------------------------------------------------------
# The window icon
# ---------------------------------------------------------------------------

# The standard 16-colour palette, in its usual order.
ICON_PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
# Pixel-art keys for the icon: the index of each colour in the palette.
# '.' is transparent.
ICON_KEYS = {"K": 0, "s": 7, "g": 8, "R": 9, "W": 15}

BOOK_32 = sprite_rows("""
    ................................
    ................................
    ................................
    ..KKKKKKKKK..........KKKKKKKKK..
    ..KWWWWWWWWKK......KKWWWWWWWWK..
    ..KWWWWWWWWWWKK..KKWWWWWWWWWWK..
    ..KWWWWWWWWWWWWKKWWWWWWWWWWWWK..
    ..KWgggggggggWsKKsWgggggggggWK..
    ..KWWWWWWWWWWWsKKsWWWWWWWWWWWK..
    KKKWgggggggggWsKKsWgggggggggWK..
    KRRWWWWWWWWWWWsKKsWWWWWWWWWWWK..
    KRRWgggggggggWsKKsWgggggggWWWK..
    KRRWWWWWWWWWWWsKKsWWWWWWWWWWWK..
    KKKWggggggWWWWsKKsWgggggggggWK..
    ..KWWWWWWWWWWWsKKsWWWWWWWWWWWK..
    ..KWgggggggggWsKKsWgggggggggWK..
    ..KWWWWWWWWWWWsKKsWWWWWWWWWWWK..
    ..KWgggggggggWsKKsWgggggggggWK..
    ..KWWWWWWWWWWWsKKsWWWWWWWWWWWK..
    ..KWggggWWWWWWsKKsWgggggWWWWWK..
    ..KWWWWWWWWWWWsKKsWWWWWWWWWWWK..
    ..KWWWWWWWWWWWsKKsWWWWWWWWWWWK..
    ..KWWWWWWWWWWWsKKsWWWWWWWWWWWK..
    ..KKKKKKKKKWWWsKKsWWWKKKKKKKKK..
    ..KssssssssKKWsKKsWKKssssssssK..
    ..KKKKKKKKKssKKKKKKssKKKKKKKKK..
    ...........KKssKKssKK...........
    .............KKKKKK.............
    ...............KK...............
    ................................
    ................................
    ................................
""")

BOOK_16 = sprite_rows("""
    ................
    ................
    .KKKKK....KKKKK.
    .KWWWWK..KWWWWK.
    KKWWWWWKKWWWWWK.
    RRWgggWKKWgggWK.
    RRWWWWWKKWWWWWK.
    RRWgggWKKWgggWK.
    KKWWWWWKKWWWWWK.
    .KWgggWKKWgggWK.
    .KWWWWWKKWWWWWK.
    .KWggWWKKWgggWK.
    .KKKKKKKKKKKKKK.
    .KsssssKKsssssK.
    ..KKKKKKKKKKKK..
    ................
""")


def icon_indices(art):
    """Palette indices and transparency of pixel art; transparent pixels get black."""
    pixels = [[0 if key == "." else ICON_KEYS[key] for key in row] for row in art]
    transparent = [[key == "." for key in row] for row in art]
    return pixels, transparent


# ---------------------------------------------------------------------------
# File formats
# ---------------------------------------------------------------------------


def bmp_bytes(canvas):
    """A 24-bit BI_RGB .bmp: file header, BITMAPINFOHEADER, rows bottom-up."""
    row_size = (canvas.width * 3 + 3) // 4 * 4
    padding = b"\0" * (row_size - canvas.width * 3)
    pixels = bytearray()
    for row in reversed(canvas.rows):
        for r, g, b in row:
            pixels += bytes((b, g, r))
        pixels += padding
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 24, 0,
                       len(pixels), 2835, 2835, 0, 0)
    offset = 14 + len(info)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info + bytes(pixels)


def icon_image_bytes(art):
    """One 4-bit icon image: BITMAPINFOHEADER, palette, colour pixels, AND mask."""
    pixels, transparent = icon_indices(art)
    size = len(art)
    colour_row = (size * 4 + 31) // 32 * 4
    mask_row = (size + 31) // 32 * 4
    colour = bytearray()
    mask = bytearray()
    for y in reversed(range(size)):
        row = bytearray(colour_row)
        for x in range(size):
            row[x // 2] |= pixels[y][x] << (0 if x % 2 else 4)
        colour += row
        row = bytearray(mask_row)
        for x in range(size):
            if transparent[y][x]:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    info = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 4, 0,
                       len(colour) + len(mask), 0, 0, 0, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in ICON_PALETTE)
    return info + palette + bytes(colour) + bytes(mask)


def ico_bytes(arts):
    """An .ico holding the given images in order."""
    images = [icon_image_bytes(art) for art in arts]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for art, image in zip(arts, images):
        size = len(art)
        out += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    return out + b"".join(images)


# ---------------------------------------------------------------------------
# Checks and output
# ---------------------------------------------------------------------------


def check_picture(name, canvas):
    for y, row in enumerate(canvas.rows):
        for x, colour in enumerate(row):
            if colour == FORBIDDEN_GREY:
                raise ValueError("%s: pixel (%d, %d) is the toolbar's transparent grey" % (name, x, y))


def check_icon_art(name, art):
    if any(len(row) != len(art) for row in art):
        raise ValueError("%s: icon art must be square" % name)
    for row in art:
        for key in row:
            if key != "." and key not in ICON_KEYS:
                raise ValueError("%s: unknown colour key %r" % (name, key))


PICTURES = [
    ("splash.bmp", draw_splash),
    ("open.bmp", draw_open),
    ("home.bmp", draw_home),
    ("back.bmp", draw_back),
    ("forward.bmp", draw_forward),
    ("contents.bmp", draw_contents),
    ("about.bmp", draw_about),
]


def main(argv):
    if len(argv) > 2:
        sys.stderr.write("usage: generate_art.py [output-folder]\n")
        return 2
    out_dir = argv[1] if len(argv) == 2 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(out_dir, exist_ok=True)
    for file_name, draw in PICTURES:
        canvas = draw()
        check_picture(file_name, canvas)
        with open(os.path.join(out_dir, file_name), "wb") as out:
            out.write(bmp_bytes(canvas))
    check_icon_art("BOOK_32", BOOK_32)
    check_icon_art("BOOK_16", BOOK_16)
    with open(os.path.join(out_dir, "foliobox.ico"), "wb") as out:
        out.write(ico_bytes([BOOK_32, BOOK_16]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
