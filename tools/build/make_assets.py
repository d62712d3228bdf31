# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
"""Remakes the pictures in assets/ from this script and the layout's facts.

The start picture: a GIF89a of its place's size in the layout, one interlaced frame, a
256-colour palette and one transparent colour, the window's background, showing the Hebrew word
for "start" that the accessible description gives, on a badge in Keter YG Bold. Its
opaque pixels keep clear of the clock, which the picture overlaps on the window, and of the
window's edges. The same drawing, at two and three times the pixels, makes the variants for
screens of those scales (start@2x.gif, start@3x.gif), with the same transparency.

The icon: 32 x 32 pixels in the 16 standard colours, no transparency: the board as a grid of
green squares numbered 1 to 16 in red. Written as an .ico and as PNGs for the desktop.

Run it as tools/make-assets, which installs what it needs, builds the geometry writer and passes
its output; by hand, with Debian's Python and the geometry.sh of any build folder:

    /usr/bin/python3 tools/build/make_assets.py BUILD_DIR/geometry.sh
"""

import shlex
import struct
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter, ImageFont

ASSETS = Path(__file__).resolve().parents[2] / "assets"
# Keter YG carries the culmus fonts exception, so a picture rendered from it may be used freely.
HEBREW_FACE = "/usr/share/fonts/truetype/culmus/KeterYG-Bold.ttf"

SCALES = (1, 2, 3)  # the 1x GIF and its HiDPI variants
# Every variant is reduced from one drawing at this many pixels per 1x pixel, a multiple of each
# scale, so that a variant's pixel covers exactly whole pixels of the drawing.
DRAWING_SCALE = 12
BADGE = (24, 6, 152, 84)  # left, top, right, bottom: right of the clock and inside the window
TEXT_SIZE = 46
TRANSPARENT_INDEX = 255


def vertical_gradient(size, top, bottom):
    width, height = size
    gradient = Image.new("RGB", size)
    draw = ImageDraw.Draw(gradient)
    for y in range(height):
        t = y / max(1, height - 1)
        colour = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
        draw.line([(0, y), (width, y)], fill=colour)
    return gradient


def read_geometry(path):
    """The build's facts that the pictures take: the shell assignments of one value in the file."""
    facts = {}
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        name, equals, value = line.partition("=")
        if equals and name.isidentifier() and not value.startswith("("):
            facts[name] = " ".join(shlex.split(value))
    return facts


class Layout:
    """The picture's size, word and transparent colour, as the build's geometry file gives them."""

    def __init__(self, facts):
        _, _, width, height = (int(v) for v in facts["START_PICTURE_RECT"].split())
        self.picture_size = (width, height)
        self.word = facts["START_PICTURE_WORD"]
        self.background = tuple(bytes.fromhex(facts["BACKGROUND"]))


def drawing(layout):
    s = DRAWING_SCALE
    size = (layout.picture_size[0] * s, layout.picture_size[1] * s)
    box = tuple(v * s for v in BADGE)
    picture = Image.new("RGBA", size, (0, 0, 0, 0))

    badge_mask = Image.new("L", size, 0)
    ImageDraw.Draw(badge_mask).rounded_rectangle(box, radius=16 * s, fill=255)
    inner_mask = Image.new("L", size, 0)
    inset = tuple(v + d * 3 * s for v, d in zip(box, (1, 1, -1, -1)))
    ImageDraw.Draw(inner_mask).rounded_rectangle(inset, radius=13 * s, fill=255)

    picture.paste((110, 36, 0, 255), mask=badge_mask)
    picture.paste(vertical_gradient(size, (255, 214, 64), (222, 84, 0)), mask=inner_mask)

    font = ImageFont.truetype(HEBREW_FACE, TEXT_SIZE * s, layout_engine=ImageFont.Layout.RAQM)
    text_mask = Image.new("L", size, 0)
    # Centred on the word's ink, not on the face's line, whose accents and descenders the word
    # does not use.
    left, top, right, bottom = font.getbbox(layout.word, direction="rtl")
    centre = ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2)
    origin = (centre[0] - (left + right) / 2, centre[1] - (top + bottom) / 2)
    ImageDraw.Draw(text_mask).text(origin, layout.word, font=font, fill=255, direction="rtl")
    outline = text_mask.filter(ImageFilter.MaxFilter(2 * s + 1))
    shadow = outline.transform(size, Image.AFFINE, (1, 0, -2 * s, 0, 1, -2 * s))
    picture.paste((90, 28, 0, 255), mask=Image.composite(shadow, Image.new("L", size), inner_mask))
    picture.paste((60, 16, 0, 255), mask=outline)
    picture.paste(vertical_gradient(size, (255, 255, 255), (255, 236, 170)), mask=text_mask)
    return picture, badge_mask


def write_gif(picture, opaque, transparent, path):
    colours = picture.convert("RGB").quantize(colors=TRANSPARENT_INDEX, dither=Image.NONE)
    palette = colours.getpalette()[: 3 * TRANSPARENT_INDEX]
    palette += [0, 0, 0] * (TRANSPARENT_INDEX - len(palette) // 3)
    palette += list(transparent)
    indexed = Image.new("P", picture.size, TRANSPARENT_INDEX)
    indexed.putpalette(palette)
    indexed.paste(colours, mask=opaque)
    indexed.save(path, format="GIF", interlace=True, optimize=False,
                 transparency=TRANSPARENT_INDEX)


def start_pictures(layout):
    picture, badge_mask = drawing(layout)
    for scale in SCALES:
        size = (layout.picture_size[0] * scale, layout.picture_size[1] * scale)
        factor = DRAWING_SCALE // scale
        # A pixel is opaque when the badge covers at least half of it. As a 1x pixel's cover is
        # the mean of its 2x or 3x pixels' covers, each 1x pixel's block in a variant holds a
        # pixel of the same opacity: the variants share the 1x picture's transparency.
        cover = badge_mask.reduce(factor)
        opaque = cover.point(lambda c: 255 if c >= 128 else 0)
        small = picture.resize(size, Image.LANCZOS)
        name = "start.gif" if scale == 1 else f"start@{scale}x.gif"
        write_gif(small, opaque, layout.background, ASSETS / name)


# The 16 standard colours, in their usual order.
STANDARD_COLOURS = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, RED, GREEN = 0, 9, 10

# Digits five pixels high, row by row; the 1 is narrower so that 10 to 16 fit their squares.
DIGITS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"], "1": [".#", "##", ".#", ".#", ".#"],
    "2": ["###", "..#", "###", "#..", "###"], "3": ["###", "..#", ".##", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"], "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"], "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"], "9": ["###", "#.#", "###", "..#", "###"],
}
ICON_SIZE = 32
SQUARE = 7  # each square is followed by a black line on its right and below it


def icon_pixels():
    pixels = [[BLACK] * ICON_SIZE for _ in range(ICON_SIZE)]
    for number in range(1, 17):
        row, column = divmod(number - 1, 4)
        left, top = column * (SQUARE + 1), row * (SQUARE + 1)
        for y in range(SQUARE):
            for x in range(SQUARE):
                pixels[top + y][left + x] = GREEN
        glyphs = [DIGITS[digit] for digit in str(number)]
        width = sum(len(glyph[0]) for glyph in glyphs) + len(glyphs) - 1
        x0 = left + (SQUARE - width + 1) // 2
        for glyph in glyphs:
            for y, line in enumerate(glyph):
                for x, mark in enumerate(line):
                    if mark == "#":
                        pixels[top + 1 + y][x0 + x] = RED
            x0 += len(glyph[0]) + 1
    return pixels


def write_ico(pixels, path):
    rows = []
    for line in reversed(pixels):  # a BMP is stored bottom-up
        rows.append(bytes((line[x] << 4) | line[x + 1] for x in range(0, ICON_SIZE, 2)))
    colour_bits = b"".join(rows)
    and_mask = bytes(ICON_SIZE * ICON_SIZE // 8)  # every pixel opaque
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in STANDARD_COLOURS)
    header = struct.pack("<IiiHHIIiiII", 40, ICON_SIZE, 2 * ICON_SIZE, 1, 4, 0,
                         len(colour_bits) + len(and_mask), 0, 0, 16, 0)
    image = header + palette + colour_bits + and_mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", ICON_SIZE, ICON_SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    path.write_bytes(directory + entry + image)


def write_pngs(pixels):
    icon = Image.new("P", (ICON_SIZE, ICON_SIZE))
    icon.putpalette([c for colour in STANDARD_COLOURS for c in colour])
    icon.putdata([index for line in pixels for index in line])
    icon.save(ASSETS / "mavrilo.png", optimize=False)
    for scale in (2, 4):  # larger desktop sizes, pixel for pixel
        size = ICON_SIZE * scale
        icon.resize((size, size), Image.NEAREST).save(ASSETS / f"mavrilo-{size}.png")


def main(arguments):
    if len(arguments) != 1:
        print("usage: make_assets.py BUILD_DIR/geometry.sh", file=sys.stderr)
        return 2
    try:
        layout = Layout(read_geometry(arguments[0]))
    except (OSError, UnicodeDecodeError) as error:
        print(f"make_assets.py: cannot read {arguments[0]}: {error}", file=sys.stderr)
        return 1
    except (KeyError, ValueError) as error:
        print(f"make_assets.py: {arguments[0]} is not the build's geometry: {error}", file=sys.stderr)
        return 1
    ASSETS.mkdir(exist_ok=True)
    start_pictures(layout)
    pixels = icon_pixels()
    write_ico(pixels, ASSETS / "mavrilo.ico")
    write_pngs(pixels)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
