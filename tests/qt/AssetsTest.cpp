// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "Layout.h"
#include "PixelGeometry.h"

#include <cstdint>
#include <ostream>
#include <set>

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace mavrilo {
namespace {

// The pictures of record, read from assets/ as the build reads them.
QString AssetPath(const char* name) {
    return QStringLiteral(MAVRILO_ASSETS_DIR "/") + name;
}

QByteArray ReadAsset(const char* name) {
    QFile file(AssetPath(name));
    // ASSERT_TRUE returns without a value and so cannot stand in a function that returns one.
    // After a failure here the caller carries on with an empty array.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

QImage DecodeAsset(const char* name) {
    // A file that cannot be read or decoded gives a null image, not a test failure at this point.
    return QImage(AssetPath(name));
}

int Word(const QByteArray& bytes, qsizetype at) {
    // Low byte first, as GIF and ICO store their words: the bytes 20 01 (hex) give 0x0120, or 288.
    // The casts keep a byte of 0x80 or more from turning negative where char is signed. Both bytes
    // must lie inside the array.
    return static_cast<std::uint8_t>(bytes[at]) | (static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

// What the GIF's blocks say about themselves.
struct GifFacts {
    QByteArray signature;
    int width = 0;
    int height = 0;
    int globalPaletteSize = 0;
    int frames = 0;
    bool interlaced = false;
    int transparentColours = 0;
};

// Walks the file block by block with one cursor, `at`, which must rest on a block's first byte at
// the top of each round. The pixel data is skipped, not decoded. The header fields are read
// without a length check, so the input needs at least its 13 bytes of signature and screen
// descriptor.
GifFacts ReadGif(const QByteArray& gif) {
    GifFacts facts;
    facts.signature = gif.left(6);
    facts.width = Word(gif, 6);
    facts.height = Word(gif, 8);
    const auto packed = static_cast<std::uint8_t>(gif[10]);
    qsizetype at = 13;
    if (packed & 0x80) {
        // The low three bits hold n for a palette of 2^(n+1) colours of three bytes each. With n =
        // 7 that is 256 colours and 768 bytes, so the first block starts at 13 + 768 = 781.
        facts.globalPaletteSize = 1 << ((packed & 0x07) + 1);
        at += 3 * facts.globalPaletteSize;
    }
    // Sub-blocks are a length byte followed by that many bytes, ended by a length of zero. From a
    // length byte of 4 the cursor moves on by 5, and the last increment steps over the closing
    // zero. The size check ends the loop if the data stops early.
    const auto skipSubBlocks = [&] {
        while (at < gif.size() && gif[at] != 0)
            at += static_cast<std::uint8_t>(gif[at]) + 1;
        ++at;
    };
    while (at < gif.size()) {
        const auto block = static_cast<std::uint8_t>(gif[at++]);
        if (block == 0x3B)
            break;
        if (block == 0x21) {
            const auto label = static_cast<std::uint8_t>(gif[at++]);
            // The cursor is now on the sub-block's length byte, so the flags are one further on;
            // bit 0 says that a transparent colour is in use. The cursor stays put because
            // skipSubBlocks must start from that length byte.
            if (label == 0xF9 && (static_cast<std::uint8_t>(gif[at + 1]) & 0x01))
                ++facts.transparentColours;
            skipSubBlocks();
        } else if (block == 0x2C) {
            ++facts.frames;
            // Four words of position and size, 8 bytes, come before the flags. The interlace flag
            // is overwritten by each frame, so it speaks for the whole file only when there is a
            // single frame.
            const auto flags = static_cast<std::uint8_t>(gif[at + 8]);
            facts.interlaced = (flags & 0x40) != 0;
            at += 9;
            if (flags & 0x80)
                at += 3 * (1 << ((flags & 0x07) + 1));
            ++at; // the LZW code size
            skipSubBlocks();
        } else {
            // The length of an unknown block cannot be told, so the walk stops instead of reading
            // its contents as blocks.
            ADD_FAILURE() << "unknown GIF block " << int(block);
            break;
        }
    }
    return facts;
}

// The start picture and its variants for screens of two and three device pixels per pixel.
struct StartPictureFile {
    const char* name;
    int scale;
};

void PrintTo(const StartPictureFile& file, std::ostream* out) {
    *out << file.name;
}

class StartPicture : public ::testing::TestWithParam<StartPictureFile> {};

INSTANTIATE_TEST_SUITE_P(EveryScale, StartPicture,
                         ::testing::Values(StartPictureFile{"start.gif", 1},
                                           StartPictureFile{"start@2x.gif", 2},
                                           StartPictureFile{"start@3x.gif", 3}));

TEST_P(StartPicture, IsASingleInterlacedFrameWithOneTransparentColour) {
    const int scale = GetParam().scale;
    const GifFacts gif = ReadGif(ReadAsset(GetParam().name));
    // The picture fills Image1's place in the layout, at the screen's scale.
    const QRect place = ToPixels(LayoutOf(ControlId::Image1)->rect);
    EXPECT_EQ(gif.signature, "GIF89a");
    EXPECT_EQ(gif.width, place.width() * scale);
    EXPECT_EQ(gif.height, place.height() * scale);
    EXPECT_EQ(gif.globalPaletteSize, 256);
    EXPECT_EQ(gif.frames, 1);
    EXPECT_TRUE(gif.interlaced);
    EXPECT_EQ(gif.transparentColours, 1);
}

// A rectangle of the window in the device pixels of a screen of that scale.
QRect Scaled(QRect pixels, int scale) {
    // Scales the corner and the size, not the right and bottom edges, because QRect's right() is
    // left + width - 1. At scale 2, a rectangle at 10, 5 of 20 by 8 becomes one at 20, 10 of 40 by
    // 16.
    return {pixels.topLeft() * scale, pixels.size() * scale};
}

TEST_P(StartPicture, IsOpaqueOnlyInsideTheWindowAndClearOfTheClock) {
    const int scale = GetParam().scale;
    const QImage picture = DecodeAsset(GetParam().name);
    ASSERT_FALSE(picture.isNull());
    const QPoint origin1x = ToPixels(LayoutOf(ControlId::Image1)->rect).topLeft();
    const QPoint origin = origin1x * scale;
    const WindowLayout& window = MainWindowLayout();
    const QRect client1x = ToPixels({0, 0, window.clientWidth, window.clientHeight});
    const QRect client = Scaled(client1x, scale);
    const QRect clock = Scaled(ToPixels(LayoutOf(ControlId::Label25)->rect), scale);
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int alpha = qAlpha(picture.pixel(x, y));
            ASSERT_TRUE(alpha == 0 || alpha == 255);
            if (alpha == 0)
                continue;
            ++opaque;
            const QPoint onWindow = origin + QPoint(x, y);
            ASSERT_TRUE(client.contains(onWindow)) << x << ", " << y;
            ASSERT_FALSE(clock.contains(onWindow)) << x << ", " << y;
            // And so does the window's pixel that a device pixel of a variant stands in.
            ASSERT_TRUE(client1x.contains(origin1x + QPoint(x / scale, y / scale)))
                << x << ", " << y;
        }
    }
    // The threshold grows with the area: 2000 opaque pixels at 1x, 8000 at 2x and 18000 at 3x.
    EXPECT_GT(opaque, 2000 * scale * scale) << "the picture is nearly empty";
}

// A suite of its own, so that its test runs for the 2x and 3x files only; the tests of
// StartPicture are not repeated for it.
class StartPictureVariant : public StartPicture {};

INSTANTIATE_TEST_SUITE_P(HiDpi, StartPictureVariant,
                         ::testing::Values(StartPictureFile{"start@2x.gif", 2},
                                           StartPictureFile{"start@3x.gif", 3}));

// Where the 1x picture is opaque the variant shows something there, and where it is clear the
// cyan behind shows through: each 1x pixel's block of the variant holds a pixel of its opacity.
TEST_P(StartPictureVariant, SharesTheTransparencyOfThe1xPicture) {
    const int scale = GetParam().scale;
    const QImage picture = DecodeAsset("start.gif");
    const QImage variant = DecodeAsset(GetParam().name);
    // Equal sizes also keep the block reads below inside the variant.
    ASSERT_EQ(variant.size(), picture.size() * scale);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int alpha = qAlpha(picture.pixel(x, y));
            bool matched = false;
            // At scale 3 the 1x pixel 4, 2 stands for columns 12 to 14 and rows 6 to 8 of the
            // variant, and one match among those nine is enough.
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    matched =
                        matched || qAlpha(variant.pixel(scale * x + dx, scale * y + dy)) == alpha;
            ASSERT_TRUE(matched) << "1x pixel " << x << ", " << y << " has alpha " << alpha;
        }
    }
}

TEST(Icon, Is32By32InSixteenColoursWithoutTransparency) {
    const QByteArray ico = ReadAsset("mavrilo.ico");
    // The header reads below go as far as byte 13, so the length is settled first.
    ASSERT_GE(ico.size(), 62);
    // The word at 4 counts the images, and the first image's directory entry starts at byte 6 with
    // its width and height.
    EXPECT_EQ(Word(ico, 4), 1) << "one image";
    EXPECT_EQ(static_cast<std::uint8_t>(ico[6]), 32);
    EXPECT_EQ(static_cast<std::uint8_t>(ico[7]), 32);
    EXPECT_EQ(static_cast<std::uint8_t>(ico[8]), 16) << "colours";
    EXPECT_EQ(Word(ico, 12), 4) << "bits per pixel";

    const QImage icon = DecodeAsset("mavrilo.ico");
    // This also stops the test on a null image before any pixel is read.
    ASSERT_EQ(icon.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(qAlpha(icon.pixel(x, y)), 255) << x << ", " << y;
}

TEST(Icon, ShowsTheNumberedGridOfTheBoard) {
    const QImage icon = DecodeAsset("mavrilo.ico").convertToFormat(QImage::Format_RGB32);
    constexpr QRgb kGreen = 0xff00ff00;
    constexpr QRgb kRed = 0xffff0000;
    constexpr QRgb kBlack = 0xff000000;
    std::set<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            colours.insert(icon.pixel(x, y));
    // Exact equality rejects blended shades at the edges of the digits as well as a missing
    // colour.
    EXPECT_EQ(colours, (std::set<QRgb>{kGreen, kRed, kBlack}));
    for (int square = 0; square < 16; ++square) {
        // Squares repeat every 8 pixels: 7 of face, then a black line on the right and below.
        // Index 5, the square numbered 6, starts at 8, 8.
        const int left = 8 * (square % 4);
        const int top = 8 * (square / 4);
        EXPECT_EQ(icon.pixel(left, top), kGreen) << "square " << square + 1;
        EXPECT_EQ(icon.pixel(left + 7, top + 3), kBlack) << "line right of " << square + 1;
        EXPECT_EQ(icon.pixel(left + 3, top + 7), kBlack) << "line below " << square + 1;
        int red = 0;
        for (int y = top; y < top + 7; ++y)
            for (int x = left; x < left + 7; ++x)
                red += icon.pixel(x, y) == kRed;
        EXPECT_GE(red, 6) << "square " << square + 1 << " bears no number";
    }
    // 1 is narrower than 8, and 16 wider than 1.
    const auto redIn = [&](int square) {
        int count = 0;
        for (int y = 8 * (square / 4); y < 8 * (square / 4) + 7; ++y)
            for (int x = 8 * (square % 4); x < 8 * (square % 4) + 7; ++x)
                count += icon.pixel(x, y) == kRed;
        return count;
    };
    // The indices count from 0, so these compare the number 1 with 8 and then with 16.
    EXPECT_LT(redIn(0), redIn(7));
    EXPECT_LT(redIn(0), redIn(15));
}

TEST(Icon, DesktopPngIsTheSamePicture) {
    // QImage's comparison takes the format into account, so both are brought to the same one
    // before their pixels are compared.
    const QImage ico = DecodeAsset("mavrilo.ico").convertToFormat(QImage::Format_RGB32);
    const QImage png = DecodeAsset("mavrilo.png").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(png, ico);
}

} // namespace
} // namespace mavrilo
