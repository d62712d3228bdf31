// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "Board.h"
#include "FontBook.h"
#include "HitTest.h"
#include "WindowFixture.h"

namespace mavrilo::testing {
namespace {

using ClicksTest = WindowTest;

TEST_F(ClicksTest, AClickOnATileBesideTheBlankMovesItAndRepaints) {
    ASSERT_TRUE(Repaints([this] { Click(ControlId::Label12); })) << "no repaint after the move";
    EXPECT_EQ(window->form().LabelText(ControlId::Label16), "12");
    EXPECT_EQ(window->form().LabelText(ControlId::Label12), "");
    const QImage screen = BackingStore();
    EXPECT_TRUE(HasInk(screen, InsideOf(ControlId::Label16)));
    EXPECT_FALSE(HasInk(screen, InsideOf(ControlId::Label12)));
}

TEST_F(ClicksTest, ClicksThatReachNoCellDoNothing) {
    ClickAt({96, 60}); // the gap between cells 1 and 2
    ClickAt(PixelsOf(ControlId::Label12).center(), Qt::RightButton);
    ClickAt({100, 335}); // the clock's minutes
    ClickAt({5, 5});     // the bare window
    // Pressed on one tile beside the blank and released on another: a click of neither.
    QTest::mousePress(window.get(), Qt::LeftButton, {}, PixelsOf(ControlId::Label12).center());
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, PixelsOf(ControlId::Label15).center());
    EXPECT_EQ(window->form().LabelText(ControlId::Label16), "");
    EXPECT_EQ(window->form().LabelText(ControlId::Label12), "12");
    EXPECT_EQ(window->form().LabelText(ControlId::Label15), "15");
    EXPECT_FALSE(Timer1Active());
}

// The start picture's rectangle reaches past the window's right and bottom edges, but that part
// is cut off: a press on the picture released there is no click.
TEST_F(ClicksTest, APressOnThePictureReleasedBeyondTheWindowIsNoClick) {
    const QRect picture = PixelsOf(ControlId::Image1);
    const struct {
        const char* where;
        QPoint release;
    } releases[] = {
        {"beyond the right edge", {window->width(), picture.center().y()}},
        {"beyond the bottom edge", {picture.center().x(), window->height()}},
    };
    for (const auto& r : releases) {
        ASSERT_TRUE(picture.contains(r.release)) << r.where;
        QTest::mousePress(window.get(), Qt::LeftButton, {}, picture.center());
        QTest::mouseRelease(window.get(), Qt::LeftButton, {}, r.release);
        // Stop at the first deal: the script holds only one.
        ASSERT_FALSE(window->form().TimerOn()) << r.where;
        EXPECT_FALSE(Timer1Active()) << r.where;
    }
}

// The caption takes the size of its text, and takes clicks on exactly the pixels it is drawn on:
// found on the screen along its border's top row and left column, to the last pixel that is not
// the window's background.
TEST_F(ClicksTest, TheCaptionTakesClicksExactlyWhereItIsDrawn) {
    const QImage screen = Screen();
    const QPoint place = PixelsOf(ControlId::Label26).topLeft();
    QPoint last = place;
    while (screen.pixel(last.x() + 1, place.y()) != kCyan)
        last.rx()++;
    while (screen.pixel(place.x(), last.y() + 1) != kCyan)
        last.ry()++;
    const FontBook fonts;
    const auto at = [&](QPoint pixel) {
        return ControlAt(window->form(), ToTwips(pixel), fonts);
    };
    const struct {
        const char* where;
        QPoint pixel;
        bool caption;
    } cases[] = {
        {"its first pixel", place, true},
        {"its last pixel", last, true},
        {"right of it", last + QPoint(1, 0), false},
        {"below it", last + QPoint(0, 1), false},
        {"above its place", place - QPoint(0, 1), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(at(c.pixel) == ControlId::Label26, c.caption)
            << c.where << ", " << c.pixel.x() << ", " << c.pixel.y();
}

TEST_F(ClicksTest, ThePicturesPartOverTheClockDealsAndStartsTheTimer) {
    ClickAt({175, 340}); // transparent, over the seconds
    EXPECT_TRUE(window->form().TimerOn());
    EXPECT_TRUE(Timer1Active());
}

TEST_F(ClicksTest, TheBannerSwallowsClicksAndTheTimerStops) {
    DealSolvedAndShowTheBanner();
    EXPECT_FALSE(Timer1Active());
    EXPECT_EQ(window->form().LabelText(ControlId::lbls), "1");
    Click(ControlId::Label12);
    Click(ControlId::Label15);
    EXPECT_EQ(window->form().LabelText(ControlId::Label16), "");
}

} // namespace
} // namespace mavrilo::testing
