# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Reading screenshots: pixels, crops, ink and how many pixels two images differ in. The one place
# that reads ImageMagick's output, whichever version prints it. Meant to be sourced, after
# geometry.sh where colours of the layout are asked for.

# ImageMagick 7 names its tools as subcommands of magick; 6 has them apart, at /usr/bin even
# where other programs of these names come first on the PATH.
if command -v magick >/dev/null; then
    CONVERT=(magick)
    COMPARE=(magick compare)
    IMPORT=(magick import)
    NeedImageMagick() { :; }
else
    NeedImageMagick() { NeedCommands convert compare import; }
    ImageMagickTool() { if [ -x "/usr/bin/$1" ]; then echo "/usr/bin/$1"; else echo "$1"; fi; }
    CONVERT=("$(ImageMagickTool convert)")
    COMPARE=("$(ImageMagickTool compare)")
    IMPORT=("$(ImageMagickTool import)")
fi

# The X screen, or the window $2, with its frame where $3 is -frame, into the image $1.
XScreenshot() { "${IMPORT[@]}" ${3:+"$3"} -window "${2:-root}" "$1"; }

# Cuts the rectangle $2, an ImageMagick geometry, out of the image $1 into the image $3.
Crop() { "${CONVERT[@]}" "$1" -crop "$2" +repage "$3"; }

# How many pixels differ between two images of the same size, as a whole number, into
# DIFFERING_PIXELS. ImageMagick 6 prints a count; 7 prints a count that may have a fraction, then
# the share in brackets: any fraction of a pixel is a pixel that differs. Set, not printed, so
# that a compare that could not compare ends the test here and not a command substitution.
CountDifferingPixels() {
    local said status=0
    said=$("${COMPARE[@]}" -metric AE "$1" "$2" null: 2>&1) || status=$?
    [ "$status" -le 1 ] && [[ $said =~ ^[0-9.]+(e[-+]?[0-9]+)?( \(.*\))?$ ]] ||
        Fail "compare could not compare $1 and $2: $said"
    DIFFERING_PIXELS=$(awk '{ v = $1 + 0; n = int(v); if (n < v) n++; print n; exit }' <<<"$said")
}
SameImages() {
    CountDifferingPixels "$1" "$2"
    [ "$DIFFERING_PIXELS" -eq 0 ]
}

# The colour of one pixel of the image $1, as RRGGBB.
PixelAt() { "${CONVERT[@]}" "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }

# The darkest grey level, 0 to 1, in the rectangle $2 of the image $1, into DARKEST; below 0.4 is
# text. Where convert gives no level the test ends, rather than finding ink or none.
ReadDarkest() {
    local said status=0
    said=$("${CONVERT[@]}" "$1" -crop "$2" +repage -colorspace gray -format '%[fx:minima]' info: 2>&1) ||
        status=$?
    # The level is the last line; a warning may come before it.
    DARKEST=${said##*$'\n'}
    [ "$status" -eq 0 ] && [[ $DARKEST =~ ^[0-9.]+(e[-+]?[0-9]+)?$ ]] ||
        Fail "convert could not read the darkest level in $2 of $1: $said"
}
HasInk() {
    ReadDarkest "$1" "$2"
    awk -v v="$DARKEST" 'BEGIN { exit !(v < 0.4) }'
}

# The rectangle, as WxH+X+Y, that the window's background colour spans in the image $1: the
# client area, wherever the compositor put it.
BackgroundArea() { "${CONVERT[@]}" "$1" -fill black +opaque "#$BACKGROUND" -format '%@' info: 2>/dev/null; }

# The start picture's opaque pixels laid over the image $1: the image itself where the picture
# is drawn exactly. Writes it to $3; $2 is the picture file.
Overlay() { "${CONVERT[@]}" "$1" "$2" -composite "$3"; }
