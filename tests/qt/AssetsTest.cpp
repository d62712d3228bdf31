// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "Layout.h"
#include "PixelGeometry.h"

#include <cstdint>
#include <set>

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace mavrilo {
namespace {

QByteArray ReadResource(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

int Word(const QByteArray& bytes, qsizetype at) {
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

GifFacts ReadGif(const QByteArray& gif) {
    GifFacts facts;
    facts.signature = gif.left(6);
    facts.width = Word(gif, 6);
    facts.height = Word(gif, 8);
    const auto packed = static_cast<std::uint8_t>(gif[10]);
    qsizetype at = 13;
    if (packed & 0x80) {
        facts.globalPaletteSize = 1 << ((packed & 0x07) + 1);
        at += 3 * facts.globalPaletteSize;
    }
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
            if (label == 0xF9 && (static_cast<std::uint8_t>(gif[at + 1]) & 0x01))
                ++facts.transparentColours;
            skipSubBlocks();
        } else if (block == 0x2C) {
            ++facts.frames;
            const auto flags = static_cast<std::uint8_t>(gif[at + 8]);
            facts.interlaced = (flags & 0x40) != 0;
            at += 9;
            if (flags & 0x80)
                at += 3 * (1 << ((flags & 0x07) + 1));
            ++at; // the LZW code size
            skipSubBlocks();
        } else {
            ADD_FAILURE() << "unknown GIF block " << int(block);
            break;
        }
    }
    return facts;
}

TEST(StartPicture, IsASingleInterlacedFrameWithOneTransparentColour) {
    const GifFacts gif = ReadGif(ReadResource(":/assets/start.gif"));
    EXPECT_EQ(gif.signature, "GIF89a");
    EXPECT_EQ(gif.width, 160);
    EXPECT_EQ(gif.height, 95);
    EXPECT_EQ(gif.globalPaletteSize, 256);
    EXPECT_EQ(gif.frames, 1);
    EXPECT_TRUE(gif.interlaced);
    EXPECT_EQ(gif.transparentColours, 1);
}

TEST(StartPicture, IsOpaqueOnlyInsideTheWindowAndClearOfTheClock) {
    const QImage picture(":/assets/start.gif");
    ASSERT_FALSE(picture.isNull());
    const QPoint origin = ToPixels(LayoutOf(ControlId::Image1)->rect).topLeft();
    const WindowLayout& window = MainWindowLayout();
    const QRect client = ToPixels({0, 0, window.clientWidth, window.clientHeight});
    const QRect clock = ToPixels(LayoutOf(ControlId::Label25)->rect);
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
            ASSERT_LE(x, 156);
            ASSERT_LE(y, 87);
        }
    }
    EXPECT_GT(opaque, 2000) << "the picture is nearly empty";
}

TEST(Icon, Is32By32InSixteenColoursWithoutTransparency) {
    const QByteArray ico = ReadResource(":/assets/mavrilo.ico");
    ASSERT_GE(ico.size(), 62);
    EXPECT_EQ(Word(ico, 4), 1) << "one image";
    EXPECT_EQ(static_cast<std::uint8_t>(ico[6]), 32);
    EXPECT_EQ(static_cast<std::uint8_t>(ico[7]), 32);
    EXPECT_EQ(static_cast<std::uint8_t>(ico[8]), 16) << "colours";
    EXPECT_EQ(Word(ico, 12), 4) << "bits per pixel";

    const QImage icon(":/assets/mavrilo.ico");
    ASSERT_EQ(icon.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(qAlpha(icon.pixel(x, y)), 255) << x << ", " << y;
}

TEST(Icon, ShowsTheNumberedGridOfTheBoard) {
    const QImage icon = QImage(":/assets/mavrilo.ico").convertToFormat(QImage::Format_RGB32);
    constexpr QRgb kGreen = 0xff00ff00;
    constexpr QRgb kRed = 0xffff0000;
    constexpr QRgb kBlack = 0xff000000;
    std::set<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            colours.insert(icon.pixel(x, y));
    EXPECT_EQ(colours, (std::set<QRgb>{kGreen, kRed, kBlack}));
    for (int square = 0; square < 16; ++square) {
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
    EXPECT_LT(redIn(0), redIn(7));
    EXPECT_LT(redIn(0), redIn(15));
}

TEST(Icon, DesktopPngIsTheSamePicture) {
    const QImage ico = QImage(":/assets/mavrilo.ico").convertToFormat(QImage::Format_RGB32);
    const QImage png = QImage(QStringLiteral(MAVRILO_ASSETS_DIR "/mavrilo.png"))
                           .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(png, ico);
}

} // namespace
} // namespace mavrilo
