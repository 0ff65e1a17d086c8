#!/usr/bin/env python3
"""Draws Foliobox's pictures and writes them as the files the build takes in.

Writes the pictures of the program's list, ../pictures.txt, under the file
names it gives: the splash card (403 x 236), the six 32 x 32 toolbar images
and the window icon (32 x 32 and 16 x 16, 16 colours).

    python3 generate_art.py [output-folder]

Without an argument the files are written beside this script. Only the
standard library is used, and the output is the same, byte for byte, on
every run: the build and its tests rely on the committed files matching it.

    python3 generate_art.py --desktop-icons output-folder icon-name

draws instead the application icon that the desktop's menus show, the same
open book, at the sizes of the hicolor icon theme and as an SVG, laid out
as that theme lays out its folders. The build runs this when it installs
the program; these icons are not committed.
"""

import math
import os
import struct
import sys
import zlib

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
# The desktop icons
# ---------------------------------------------------------------------------

# The application icon of the desktop's menus, at the sizes of the hicolor
# theme. At 16 and 32 pixels it is the window icon's own pixel art. The other
# sizes are drawn from an outline of the same open book, laid out on the
# 32-pixel grid of that art and scaled, with the widths of its lines and the
# number of its text lines chosen for each size: a large icon gets fine lines
# and more of them rather than blown-up pixels. The same outline is written
# as an SVG for the theme's scalable folder.
DESKTOP_ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]
PIXEL_ART_ICONS = {16: BOOK_16, 32: BOOK_32}
SCALABLE_ICON_SIZE = 256

BOOK_INK = OUTLINE
BOOK_PAPER = WHITE
BOOK_GUTTER = (214, 214, 220)
BOOK_EDGES = (188, 188, 196)
BOOK_TEXT = (128, 128, 132)
BOOK_MARK = RED

# The book on the 32-pixel grid, as the centres of its outline. The pages'
# tops sink toward the spine and their bottoms drop to it; under them the
# edges of the other pages show as a band that meets the spine lower still.
PAGE_OUTER_X, SPINE_X = 2.5, 16.0
PAGE_TOP, PAGE_TOP_AT_SPINE = 3.5, 6.5
PAGE_BOTTOM, PAGE_BOTTOM_AT_SPINE = 23.5, 26.5
EDGES_BOTTOM, EDGES_BOTTOM_AT_SPINE = 25.5, 28.5
CURVE_CONTROL_X = 10.0
GUTTER_X = 13.5
TEXT_TOP, TEXT_BOTTOM = 7.5, 19.5
TEXT_LEFT, TEXT_RIGHT = 4.0, 12.5
MARK_LEFT, MARK_TOP, MARK_BOTTOM = 0.5, 9.5, 13.5
# How far along the page each line of text runs: the short ones end a
# paragraph, as in the pixel art.
LEFT_PAGE_LINES = [1.0, 1.0, 1.0, 0.6, 1.0, 1.0, 0.4]
RIGHT_PAGE_LINES = [1.0, 1.0, 0.75, 1.0, 1.0, 1.0, 0.55]


class Path:
    """A path of straight lines and quadratic curves, as in SVG."""

    def __init__(self, start):
        self.start = start
        self.segments = []
        self.closed = False

    def line(self, point):
        self.segments.append(("L", point))
        return self

    def curve(self, control, point):
        self.segments.append(("Q", control, point))
        return self

    def close(self):
        self.closed = True
        return self

    def points(self, steps=24):
        """The path as a polyline, curves cut into steps straight pieces."""
        points = [self.start]
        for segment in self.segments:
            if segment[0] == "L":
                points.append(segment[1])
            else:
                (x0, y0), (cx, cy), (x1, y1) = points[-1], segment[1], segment[2]
                for step in range(1, steps + 1):
                    t = step / steps
                    points.append(((1 - t) ** 2 * x0 + 2 * (1 - t) * t * cx + t * t * x1,
                                   (1 - t) ** 2 * y0 + 2 * (1 - t) * t * cy + t * t * y1))
        return points

    def svg(self):
        current = self.start
        text = "M%s %s" % (svg_number(current[0]), svg_number(current[1]))
        for segment in self.segments:
            text += segment[0] + " ".join("%s %s" % (svg_number(x), svg_number(y))
                                          for x, y in segment[1:])
        return text + ("Z" if self.closed else "")


def svg_number(value):
    return ("%.3f" % value).rstrip("0").rstrip(".")


def quadratic_point(p0, c, p1, t):
    return tuple((1 - t) ** 2 * a + 2 * (1 - t) * t * b + t * t * d for a, b, d in zip(p0, c, p1))


def quadratic_t_at_x(p0, c, p1, x):
    """Where a quadratic curve whose x only grows or only shrinks passes x."""
    low, high = 0.0, 1.0
    rising = p1[0] > p0[0]
    for _ in range(60):
        middle = (low + high) / 2
        if (quadratic_point(p0, c, p1, middle)[0] < x) == rising:
            low = middle
        else:
            high = middle
    return (low + high) / 2


def book_shapes(size):
    """The open book at size pixels, as ("fill", path, colour) and
    ("stroke", path, width, colour) shapes, painted in order."""
    scale = size / 32
    # Up to 64 pixels the lines are whole pixels wide and lie on the pixel
    # grid, so that they stay sharp; above, they are as wide as the size asks.
    snapped = size <= 64
    ink = max(1, round(size / 32)) if snapped else size / 40

    def place(value, width):
        value *= scale
        if not snapped:
            return value
        # A line of odd width is centred on a pixel, one of even width on the
        # edge between two.
        return math.floor(value) + 0.5 if round(width) % 2 else float(round(value))

    def mirror(point):
        return (size - point[0], point[1])

    outer_x = place(PAGE_OUTER_X, ink)
    spine_x = SPINE_X * scale
    top, top_at_spine = place(PAGE_TOP, ink), place(PAGE_TOP_AT_SPINE, ink)
    bottom, bottom_at_spine = place(PAGE_BOTTOM, ink), place(PAGE_BOTTOM_AT_SPINE, ink)
    control_x = CURVE_CONTROL_X * scale

    top_curve = ((outer_x, top), (control_x, top), (spine_x, top_at_spine))
    bottom_curve = ((spine_x, bottom_at_spine), (control_x, bottom), (outer_x, bottom))

    def page(flip):
        f = mirror if flip else (lambda point: point)
        return (Path(f(top_curve[0])).curve(f(top_curve[1]), f(top_curve[2]))
                .line(f(bottom_curve[0])).curve(f(bottom_curve[1]), f(bottom_curve[2])).close())

    def gutter(flip):
        # The part of the page between GUTTER_X and the spine, cut out of the
        # page's own curves so that it follows them exactly.
        f = mirror if flip else (lambda point: point)
        x = GUTTER_X * scale
        t_top = quadratic_t_at_x(*top_curve, x)
        t_bottom = quadratic_t_at_x(*bottom_curve, x)
        p0, c, p1 = top_curve
        top_start = quadratic_point(p0, c, p1, t_top)
        top_control = tuple((1 - t_top) * a + t_top * b for a, b in zip(c, p1))
        p0, c, p1 = bottom_curve
        bottom_end = quadratic_point(p0, c, p1, t_bottom)
        bottom_control = tuple((1 - t_bottom) * a + t_bottom * b for a, b in zip(p0, c))
        return (Path(f(top_start)).curve(f(top_control), f(top_curve[2]))
                .line(f(bottom_curve[0])).curve(f(bottom_control), f(bottom_end)).close())

    edges_bottom = place(EDGES_BOTTOM, ink)
    edges_at_spine = place(EDGES_BOTTOM_AT_SPINE, ink)
    edges = (Path((outer_x, bottom - ink)).line((outer_x, edges_bottom))
             .curve((control_x, edges_bottom), (spine_x, edges_at_spine))
             .curve(mirror((control_x, edges_bottom)), mirror((outer_x, edges_bottom)))
             .line(mirror((outer_x, bottom - ink))).close())

    shapes = [("fill", edges, BOOK_EDGES), ("stroke", edges, ink, BOOK_INK)]
    for flip in (False, True):
        shapes.append(("fill", page(flip), BOOK_PAPER))
        shapes.append(("fill", gutter(flip), BOOK_GUTTER))

    # Lines of text: small icons get fewer of them, one pixel thick and
    # three apart, so that they stay apart.
    if snapped:
        spacing, thickness = 3, 1
        first = math.floor(TEXT_TOP * scale) + 0.5
    else:
        spacing = size * 0.042
        thickness = spacing * 0.45
        first = TEXT_TOP * scale
    count = int((TEXT_BOTTOM - TEXT_TOP) * scale / spacing) + 1
    for number in range(count):
        y = first + spacing * number
        for lengths, flip in ((LEFT_PAGE_LINES, False), (RIGHT_PAGE_LINES, True)):
            left = TEXT_LEFT * scale + thickness / 2
            right = left + (TEXT_RIGHT * scale - thickness / 2 - left) * lengths[number % len(lengths)]
            f = mirror if flip else (lambda point: point)
            shapes.append(("stroke", Path(f((left, y))).line(f((right, y))), thickness, BOOK_TEXT))

    for flip in (False, True):
        shapes.append(("stroke", page(flip), ink, BOOK_INK))
    # The spine is a little bolder than the outline; on the pixel grid, two
    # pixels or more, centred between two pixels as the spine of the art is.
    spine = max(2, 2 * round(ink * 0.8)) if snapped else ink * 1.6
    shapes.append(("stroke", Path((spine_x, top_at_spine)).line((spine_x, edges_at_spine)),
                   spine, BOOK_INK))

    # The red mark stands out of the left page's edge.
    mark_left = place(MARK_LEFT, ink)
    mark_top, mark_bottom = place(MARK_TOP, ink), place(MARK_BOTTOM, ink)
    mark_right = outer_x + ink
    mark = (Path((mark_right, mark_top)).line((mark_left, mark_top))
            .line((mark_left, mark_bottom)).line((mark_right, mark_bottom)))
    shapes.append(("fill", Path(mark.start).line((mark_left, mark_top))
                   .line((mark_left, mark_bottom)).line((mark_right, mark_bottom)).close(), BOOK_MARK))
    shapes.append(("stroke", mark, ink, BOOK_INK))
    return shapes


class Raster:
    """Paints shapes on a grid of samples, several to a pixel each way, and
    averages them into pixels with their coverage as alpha."""

    def __init__(self, size, samples):
        self.size = size
        self.samples = samples
        side = size * samples
        self.rows = [[None] * side for _ in range(side)]

    def fill_polygon(self, points, colour):
        n, side = self.samples, len(self.rows)
        ys = [y for _, y in points]
        first_row = max(0, math.floor(min(ys) * n - 0.5))
        last_row = min(side - 1, math.ceil(max(ys) * n))
        edges = list(zip(points, points[1:] + points[:1]))
        for row in range(first_row, last_row + 1):
            y = (row + 0.5) / n
            crossings = sorted(x0 + (y - y0) * (x1 - x0) / (y1 - y0)
                               for (x0, y0), (x1, y1) in edges
                               if (y0 <= y < y1) or (y1 <= y < y0))
            line = self.rows[row]
            for a, b in zip(crossings[0::2], crossings[1::2]):
                start = max(0, math.ceil(a * n - 0.5))
                end = min(side, math.ceil(b * n - 0.5))
                if end > start:
                    line[start:end] = [colour] * (end - start)

    def stroke(self, points, width, colour, closed):
        """A line of the given width with round ends and joins."""
        radius = width / 2
        if closed:
            points = points + points[:1]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            length = math.hypot(x1 - x0, y1 - y0)
            if length == 0:
                continue
            nx, ny = -(y1 - y0) / length * radius, (x1 - x0) / length * radius
            self.fill_polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny),
                               (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], colour)
        for x, y in points:
            self.fill_polygon([(x + radius * math.cos(a * math.pi / 10),
                                y + radius * math.sin(a * math.pi / 10)) for a in range(20)], colour)

    def paint(self, shapes):
        for shape in shapes:
            if shape[0] == "fill":
                self.fill_polygon(shape[1].points(), shape[2])
            else:
                self.stroke(shape[1].points(), shape[2], shape[3], shape[1].closed)

    def pixels(self):
        n = self.samples
        out = []
        for y in range(self.size):
            sample_rows = self.rows[y * n:(y + 1) * n]
            row = []
            for x in range(self.size):
                covered = [c for line in sample_rows for c in line[x * n:(x + 1) * n] if c]
                if not covered:
                    row.append((0, 0, 0, 0))
                    continue
                count = len(covered)
                row.append(tuple(round(sum(c[i] for c in covered) / count) for i in range(3)) +
                           (round(255 * count / (n * n)),))
            out.append(row)
        return out


def draw_desktop_icon(size):
    """The icon at size pixels as rows of (r, g, b, alpha)."""
    if size in PIXEL_ART_ICONS:
        return [[(0, 0, 0, 0) if key == "." else ICON_PALETTE[ICON_KEYS[key]] + (255,)
                 for key in row] for row in PIXEL_ART_ICONS[size]]
    raster = Raster(size, 1 if size < 32 else 8 if size <= 64 else 4)
    raster.paint(book_shapes(size))
    return raster.pixels()


def svg_colour(colour):
    return "#%02x%02x%02x" % colour


def desktop_icon_svg():
    size = SCALABLE_ICON_SIZE
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
             % (size, size, size, size)]
    for shape in book_shapes(size):
        if shape[0] == "fill":
            lines.append('  <path d="%s" fill="%s"/>' % (shape[1].svg(), svg_colour(shape[2])))
        else:
            lines.append('  <path d="%s" fill="none" stroke="%s" stroke-width="%s" '
                         'stroke-linecap="round" stroke-linejoin="round"/>'
                         % (shape[1].svg(), svg_colour(shape[3]), svg_number(shape[2])))
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def png_bytes(pixels):
    """An 8-bit RGBA .png of rows of (r, g, b, alpha), unfiltered."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    raw = b"".join(b"\0" + bytes(value for pixel in row for value in pixel) for row in pixels)
    header = struct.pack(">IIBBBBB", len(pixels[0]), len(pixels), 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_desktop_icons(out_dir, name):
    """Writes the icons as the hicolor theme lays them out: SIZExSIZE/apps/name.png
    and scalable/apps/name.svg."""
    for size in DESKTOP_ICON_SIZES:
        folder = os.path.join(out_dir, "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(png_bytes(draw_desktop_icon(size)))
    folder = os.path.join(out_dir, "scalable", "apps")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="ascii", newline="\n") as out:
        out.write(desktop_icon_svg())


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


# What each picture of the program's list shows, by the name it is listed
# under: bitmaps as their drawings, icons as their images, largest first.
BITMAP_DRAWINGS = {
    "splash": draw_splash,
    "open": draw_open,
    "home": draw_home,
    "back": draw_back,
    "forward": draw_forward,
    "contents": draw_contents,
    "about": draw_about,
}
ICON_IMAGES = {
    "aaaaaa": [("BOOK_32", BOOK_32), ("BOOK_16", BOOK_16)],
}

PICTURE_LIST = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "pictures.txt")


def read_picture_list():
    """The program's list of pictures, as (name, kind, file name) triples."""
    pictures = []
    with open(PICTURE_LIST, encoding="ascii") as listed:
        for line in listed:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            fields = line.split()
            if len(fields) != 3 or fields[1] not in ("Bitmap", "Icon"):
                raise ValueError("%s: not NAME Bitmap|Icon FILE: %r" % (PICTURE_LIST, line))
            pictures.append(tuple(fields))
    return pictures


def picture_bytes(name, kind):
    """The file of one listed picture; an error for a picture never drawn."""
    drawings = BITMAP_DRAWINGS if kind == "Bitmap" else ICON_IMAGES
    if name not in drawings:
        raise ValueError("pictures.txt lists the %s %r, which this script doesn't draw" % (kind, name))
    if kind == "Bitmap":
        canvas = drawings[name]()
        check_picture(name, canvas)
        return bmp_bytes(canvas)
    for art_name, art in drawings[name]:
        check_icon_art(art_name, art)
    return ico_bytes([art for _, art in drawings[name]])

def main(argv):
    if len(argv) == 4 and argv[1] == "--desktop-icons":
        write_desktop_icons(argv[2], argv[3])
        return 0
    if len(argv) > 2:
        sys.stderr.write("usage: generate_art.py [output-folder]\n"
                         "       generate_art.py --desktop-icons output-folder icon-name\n")
        return 2
    out_dir = argv[1] if len(argv) == 2 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(out_dir, exist_ok=True)
    pictures = read_picture_list()
    unlisted = (set(BITMAP_DRAWINGS) | set(ICON_IMAGES)) - {name for name, _, _ in pictures}
    if unlisted:
        raise ValueError("drawn but not in pictures.txt: %s" % ", ".join(sorted(unlisted)))
    for name, kind, file_name in pictures:
        data = picture_bytes(name, kind)
        with open(os.path.join(out_dir, file_name), "wb") as out:
            out.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
