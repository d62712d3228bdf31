// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "Banner.h"
#include "Board.h"
#include "Clock.h"
#include "RecordingControls.h"
#include "WindowFixture.h"

#include <vector>

#include <QFontDatabase>
#include <QPainter>

namespace mavrilo::testing {
namespace {

// One spot to probe: `what` names the place for the failure message, `pixel` is in window
// coordinates, and `colour` is the exact value expected there.
struct PixelCase {
    const char* what;
    QPoint pixel;
    QRgb colour;
};

// Compares each colour as its "#rrggbb" name, so alpha plays no part and a failure prints readable
// hex. The checks are EXPECTs, so one run reports each wrong pixel in the table.
void ExpectPixels(const QImage& screen, const std::vector<PixelCase>& cases) {
    for (const PixelCase& c : cases) {
        EXPECT_EQ(QColor(screen.pixel(c.pixel)).name().toStdString(),
                  QColor(c.colour).name().toStdString())
            << c.what << " at " << c.pixel.x() << ", " << c.pixel.y();
    }
}

using PaintingTest = WindowTest;

TEST_F(PaintingTest, DrawsTheWindowAsTheLayoutGivesIt) {
    const QImage screen = Screen();
    // The coordinates below are logical pixels and match the image only at scale 1, so a scaled
    // run stops here.
    ASSERT_EQ(screen.size(), QSize(325, 400));
    // The points sit on either side of each edge, to pin its place to the pixel. Cell 1, for
    // instance, has its outer top line at y 48 and its outer bottom line at y 96, so it is 49
    // pixels high. The board frame's top starts at y 30, and y 29 must still be background.
    ExpectPixels(
        screen,
        {
            {"window background", {5, 5}, kCyan},
            {"window background right of the board", {320, 200}, kCyan},
            {"inside cell 1, top left", {43, 51}, kLightGreen},
            {"inside blank cell 16, centre", {256, 264}, kLightGreen},
            {"cell 1's sunken edge, outer top", {60, 48}, 0xff808080},
            {"cell 1's sunken edge, inner left", {41, 60}, 0xff404040},
            {"cell 1's sunken edge, outer bottom", {60, 96}, 0xffffffff},
            {"cell 1's sunken edge, inner right", {87, 60}, 0xffc0c0c0},
            {"gap between cells 1 and 2", {96, 60}, kLightBlue},
            {"board margin inside the frame", {30, 40}, kLightBlue},
            {"board frame, top", {100, 32}, kBlack},
            {"board frame, top, outermost row", {100, 30}, kBlack},
            {"just above the board frame", {100, 29}, kCyan},
            {"board frame, right", {296, 200}, kBlack},
            {"just right of the board frame", {299, 200}, kCyan},
            {"board frame, bottom", {200, 304}, kBlack},
            {"board frame, left", {24, 200}, kBlack},
            {"clock background", {18, 340}, kDarkCyan},
            {"clock frame, top", {100, 320}, kBlack},
            {"clock frame, left", {16, 340}, kBlack},
            {"clock frame, bottom", {100, 360}, kBlack},
            {"start picture's transparent corner, above the clock", {170, 314}, kCyan},
            {"start picture's transparent part over the clock frame", {184, 357}, kBlack},
            {"start picture's transparent part over the clock background", {178, 357}, kDarkCyan},
            {"below the clock background", {100, 363}, kCyan},
        });
    EXPECT_NE(screen.pixel(248, 357), kCyan) << "the start picture's opaque badge";
}

// The expected border is worked out from the text's own metrics in the default font, so the test
// holds whatever size that font has.
TEST_F(PaintingTest, TheCaptionsBorderEnclosesItsText) {
    const QImage screen = Screen();
    const ControlLayout& caption = *LayoutOf(ControlId::Label26);
    const QFontMetrics metrics{QFont()};
    const QRect text(ToPixels(caption.rect).topLeft(),
                     QSize(metrics.horizontalAdvance(QString::fromUtf8(caption.textAtStart.data(),
                                                                       caption.textAtStart.size())),
                           metrics.height()));
    // Grows to the right and downwards only: the layout's position is the border's top left
    // corner, not the text's. The added width and height make room for the border on both sides.
    const QRect border = text.adjusted(0, 0, 2 * kBorderPixels, 2 * kBorderPixels);
    // QRect's right and bottom are the last pixels inside, so a step of 1 lands just outside. The
    // 3 pixels along the edge keep the probe away from the corner.
    ExpectPixels(screen, {
                             {"caption border, top left", border.topLeft(), 0xff808080},
                             {"caption border, bottom right", border.bottomRight(), 0xffffffff},
                             {"right of the caption", border.topRight() + QPoint(1, 3), kCyan},
                             {"below the caption", border.bottomLeft() + QPoint(3, 1), kCyan},
                         });
    // Inset so that the outermost lines, just checked as border, cannot pass for text.
    EXPECT_TRUE(HasInk(screen, border.adjusted(2, 2, -2, -2)));
}

TEST_F(PaintingTest, DrawsEachCellsTextAndLeavesTheBlankEmpty) {
    const QImage screen = Screen();
    for (int k = 1; k <= kCellCount; ++k) {
        // Only the last cell is blank at the start, so ink is expected in cells 1 to 15 and must
        // be missing from cell 16.
        const QRect inner = InsideOf(CellLabel(k));
        EXPECT_EQ(HasInk(screen, inner), k != kCellCount) << "cell " << k;
    }
    // The leading space of " 1" sets the digit in: the cell's left column stays clear.
    const QRect cell1 = PixelsOf(ControlId::Label1);
    // The strip begins 2 pixels in, past the sunken edge, and its 45 rows are the cell's 49 less 2
    // at the top and 2 at the bottom.
    EXPECT_FALSE(HasInk(screen, QRect(cell1.left() + 2, cell1.top() + 2, 8, 45)));
    // The counterpart: "10" has no leading space, so its first digit must reach the same strip.
    // Without this check, a strip that text never reaches would let the one above pass.
    const QRect cell10 = PixelsOf(ControlId::Label10);
    EXPECT_TRUE(HasInk(screen, QRect(cell10.left() + 2, cell10.top() + 2, 8, 45)));
}

// The area scanned is the whole block of cells, gaps included: four cells of 49 pixels and three
// gaps of 15 make 241, so x runs from 40 to 280 and y from 48 to 288.
TEST_F(PaintingTest, TheBannerCoversEveryCellOnceShown) {
    const QImage before = Screen();
    for (int y = 48; y < 289; ++y)
        ASSERT_NE(before.pixel(60, y), kPaleBlue) << "the banner shows before completion";

    // Changes the window for good, so the picture of the uncovered board has to be taken before
    // it.
    DealSolvedAndShowTheBanner();
    const QImage screen = Screen();
    for (int y = 48; y < 289; ++y) {
        for (int x = 40; x < 281; ++x) {
            // Pale blue, black text, or the two blended at the text's edges.
            const QColor pixel = screen.pixel(x, y);
            // Blending pale blue with black scales red and blue alike, so blue stays the larger
            // until the pixel is dark enough for the grey test. An ASSERT stops at the first wrong
            // pixel, where an EXPECT could report up to 58081 of them.
            ASSERT_TRUE(qGray(pixel.rgb()) < 64 || pixel.blue() > pixel.red())
                << "not banner at " << x << ", " << y;
        }
    }
    for (const ControlId row :
         {ControlId::Label17, ControlId::Label19, ControlId::Label20, ControlId::Label22})
        EXPECT_TRUE(HasInk(screen, PixelsOf(row))) << "banner text missing";
    // These two rows belong to the banner but carry no text, so ink in them would mean that a text
    // landed in the wrong row.
    for (const ControlId row : {ControlId::Label18, ControlId::Label21})
        EXPECT_FALSE(HasInk(screen, PixelsOf(row))) << "an empty banner row shows text";
}

TEST_F(PaintingTest, EveryTextTheCellsAndClockCanHoldFitsItsLabel) {
    // Every value each label can show, in the window's own fonts: its ink stays inside.
    const FontBook fonts;
    // The bounding rectangle is relative to the pen's start on the baseline, so `ink.top()` is
    // usually negative and adding the ascent gives the distance from the area's top. With an
    // ascent of 40, ink from -30 to 0 covers rows 10 to 40 and needs a height of 41, hence the + 1
    // after `bottom()`.
    auto expectWhole = [&fonts](ControlId id, const std::string& text) {
        const QFontMetrics metrics(fonts.FontOf(id));
        const QRect area = TextArea(*LayoutOf(id));
        const QRect ink = metrics.tightBoundingRect(QString::fromStdString(text));
        EXPECT_GE(ink.left(), 0) << text;
        EXPECT_LE(ink.right() + 1, area.width()) << text;
        EXPECT_GE(metrics.ascent() + ink.top(), 0) << text;
        EXPECT_LE(metrics.ascent() + ink.bottom() + 1, area.height()) << text;
    };
    // Label1 stands for all the cells, which is enough only while they share its area and font.
    // The clock's fields are each tried on their own.
    for (const std::string_view text : kTileTexts)
        expectWhole(ControlId::Label1, std::string(text));
    for (const ControlId field : {ControlId::lblh, ControlId::lblm, ControlId::lbls}) {
        for (const std::string_view text : kClockTexts)
            expectWhole(field, std::string(text));
    }
}

TEST_F(PaintingTest, EveryTextALabelCanShowFitsItsAreaAsItsFontMeasuresIt) {
    // The ink's bounds as the font reports them, set where the label sets its text: from the
    // top, and from the left or centred on the area.
    const FontBook fonts;
    for (const ControlLayout& label : StackingOrder()) {
        // A label that takes the size of its text has no fixed area to overflow.
        if (label.kind != ControlKind::Label || label.autoSize)
            continue;
        const QFontMetrics metrics(fonts.FontOf(label.font));
        for (const std::string_view text : TextsShownBy(label))
            EXPECT_TRUE(InkInside(metrics, label, text))
                << "'" << text << "' in " << NameOf(label.id);
    }
}

TEST_F(PaintingTest, EveryTextALabelCanShowIsDrawnWhole) {
    // Each text drawn as the window draws it, but unclipped, with room around its area: no ink
    // may fall outside the area.
    constexpr int kMargin = 8;
    const FontBook fonts;
    for (const ControlLayout& label : StackingOrder()) {
        if (label.kind != ControlKind::Label || label.autoSize)
            continue;
        // Only the size of the label's area matters here; it is moved to 8, 8 so that ink spilling
        // over any side still lands on the canvas, which is 16 pixels larger each way.
        const QRect area(QPoint(kMargin, kMargin), TextArea(label).size());
        for (const std::string_view text : TextsShownBy(label)) {
            QImage canvas(area.size() + QSize(2 * kMargin, 2 * kMargin), QImage::Format_RGB32);
            canvas.fill(Qt::white);
            QPainter painter(&canvas);
            painter.setFont(fonts.FontOf(label.font));
            // Without TextDontClip the painter would cut the text at the area's edge and no
            // overflow could be seen.
            painter.drawText(area, TextFlags(label) | Qt::TextDontClip,
                             QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
            // Painting has to be finished before the canvas is read.
            painter.end();
            int outside = 0;
            // The canvas starts pure white, so any other value is ink, down to the faintest
            // smoothed edge, which measured bounds may leave out.
            for (int y = 0; y < canvas.height(); ++y)
                for (int x = 0; x < canvas.width(); ++x)
                    outside += !area.contains(x, y) && canvas.pixel(x, y) != 0xffffffff;
            EXPECT_EQ(outside, 0) << "'" << text << "' in " << NameOf(label.id) << ", in "
                                  << QFontInfo(fonts.FontOf(label.font)).family().toStdString();
        }
    }
}

TEST_F(PaintingTest, AsksForTheDavidFace) {
    const FontBook fonts;
    // QFontInfo tells which font the system really matched, while the QFont itself would only
    // repeat what was asked for.
    const QFontInfo tile(fonts.FontOf(ControlId::Label7));
    EXPECT_TRUE(tile.family().contains("David")) << tile.family().toStdString();
    EXPECT_TRUE(tile.bold());
    EXPECT_EQ(tile.pixelSize(), 48);
    const QFontInfo banner(fonts.FontOf(ControlId::Label19));
    EXPECT_FALSE(banner.bold());
    EXPECT_EQ(banner.pixelSize(), 29);
    EXPECT_EQ(fonts.FontOf(ControlId::lblh), fonts.FontOf(ControlId::lbls));
}

using UnderFontsWithoutDavid = WindowTest;

TEST_F(UnderFontsWithoutDavid, FallsBackToASerifFace) {
    if (QFontDatabase::families().contains(QStringLiteral("David CLM")))
        GTEST_SKIP() << "needs a font configuration without culmus";
    const FontBook fonts;
    // One label from each font group: tiles, clock and banner.
    for (const ControlId id : {ControlId::Label7, ControlId::lbls, ControlId::Label19}) {
        const QFontInfo info(fonts.FontOf(id));
        EXPECT_TRUE(info.family().contains("Serif")) << info.family().toStdString();
    }
    const QImage screen = Screen();
    // Stops short of the last cell, the blank. Matching a family is not enough: the fallback must
    // also put visible text on the window.
    for (int k = 1; k < kCellCount; ++k)
        EXPECT_TRUE(HasInk(screen, InsideOf(CellLabel(k)))) << k;
    EXPECT_TRUE(HasInk(screen, PixelsOf(ControlId::lbls)));
}

} // namespace
} // namespace mavrilo::testing
