// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
// Runs at build time only: writes where the window and its parts are, in client pixels, as a
// shell file for the scripts that click and look at the real window (tests/harness/geometry.sh
// reads it) and for the asset generator (make_assets.py draws the start picture at its place's
// size, with its word), so that the layout table stays the one source of every rectangle, colour
// and text they look for or draw.
//
//     write-geometry OUTPUT
#include "AccessibleParts.h"
#include "Board.h"
#include "Layout.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

using mavrilo::ControlId;
using mavrilo::kTwipsPerPixel;
using mavrilo::LayoutOf;
using mavrilo::TwipRect;

// Appended piece by piece: GCC 12 warns of an overlap in a chain of additions.
std::string Pixels(const TwipRect& rect) {
    std::string text = "\"";
    for (const int twips : {rect.left, rect.top, rect.width, rect.height})
        text.append(std::to_string(twips / kTwipsPerPixel)).append(" ");
    text.back() = '"';
    return text;
}

// RRGGBB, as ImageMagick prints a pixel.
std::string Hex(const mavrilo::Rgb& colour) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text;
    for (const int channel : {colour.red, colour.green, colour.blue})
        text.append(1, kDigits[channel / 16]).append(1, kDigits[channel % 16]);
    return text;
}

// In single quotes, which the texts of the layout never hold.
std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

std::string Geometry() {
    const mavrilo::WindowLayout& window = mavrilo::MainWindowLayout();
    std::string text =
        "# Made by the build from the layout table: the window's title and colours, the\n"
        "# client area's place on the screen, and rectangles as left, top, width and height\n"
        "# in client pixels.\n";
    text += "TITLE=" + Quoted(window.title) + "\n";
    text += "BACKGROUND=" + Hex(window.background) + "\n";
    text += "TIMER_PERIOD_MS=" + std::to_string(window.timerPeriodMs) + "\n";
    text += "CLIENT_LEFT=" + std::to_string(window.position.x / kTwipsPerPixel) + "\n";
    text += "CLIENT_TOP=" + std::to_string(window.position.y / kTwipsPerPixel) + "\n";
    text += "CLIENT_WIDTH=" + std::to_string(window.clientWidth / kTwipsPerPixel) + "\n";
    text += "CLIENT_HEIGHT=" + std::to_string(window.clientHeight / kTwipsPerPixel) + "\n";
    text += "# Cell k at index k - 1.\nCELL_RECTS=(";
    int blankCell = 0;
    for (int k = 1; k <= mavrilo::kCellCount; ++k) {
        const mavrilo::ControlLayout& cell = *LayoutOf(mavrilo::CellLabel(k));
        text.append(k > 1 ? " " : "").append(Pixels(cell.rect));
        if (cell.textAtStart == mavrilo::kBlank)
            blankCell = k;
    }
    text += ")\n";
    text += "BLANK_CELL=" + std::to_string(blankCell) + "\n";
    text += "CELL_COLOUR=" + Hex(*LayoutOf(mavrilo::CellLabel(blankCell))->background) + "\n";
    text += "SECONDS_RECT=" + Pixels(LayoutOf(ControlId::lbls)->rect) + "\n";
    text += "START_PICTURE_RECT=" + Pixels(LayoutOf(ControlId::Image1)->rect) + "\n";
    text += "START_PICTURE_NAME=" +
            Quoted(mavrilo::LayoutOf(mavrilo::AccessiblePart::StartPicture).name) + "\n";
    text += "START_PICTURE_WORD=" + Quoted(mavrilo::kStartPictureWord) + "\n";
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write-geometry OUTPUT\n");
        return 2;
    }
    const std::string text = Geometry();
    std::FILE* output = std::fopen(argv[1], "wb");
    const bool written = output && std::fwrite(text.data(), 1, text.size(), output) == text.size();
    if (!output || std::fclose(output) != 0 || !written) {
        std::fprintf(stderr, "write-geometry: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
