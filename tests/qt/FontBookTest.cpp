// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "FontBook.h"
#include "PixelGeometry.h"
#include "WindowFixture.h"

#include <string>
#include <string_view>

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace mavrilo::testing {
namespace {

// Whether every text the group's labels can show keeps its ink inside its area in the font.
bool EveryTextWhole(const QFont& font, FontGroup group) {
    const QFontMetrics metrics(font);
    for (const ControlLayout& label : StackingOrder()) {
        if (label.kind != ControlKind::Label || label.font != group || label.autoSize)
            continue;
        for (const std::string_view text : TextsShownBy(label)) {
            if (!InkInside(metrics, label, text))
                return false;
        }
    }
    return true;
}

// The largest value of the font's size or stretch, searched one step at a time from the
// layout's own down to the smallest fitting may reach, at which every text stays whole with the
// font's other settings as in `font`; 0 where none does.
int LargestWhole(QFont font, FontGroup group, void (QFont::*set)(int), int from, int smallest) {
    for (int value = from; value >= smallest; --value) {
        (font.*set)(value);
        if (EveryTextWhole(font, group))
            return value;
    }
    return 0;
}

// Each group's font is its face at the layout's size, unstretched, unless its texts would not
// stay whole: then the largest size whose height they fit, then at that size the widest
// stretch whose width they fit. Stretch leaves the height as it is, so the size is searched at
// the narrowest stretch, where width constrains it least.
void ExpectEachGroupFittedJustEnough() {
    constexpr int kSmallestPixelSize = 8;
    constexpr int kNarrowestStretch = 50;
    const FontBook fonts;
    for (const FontGroup group : {FontGroup::Tiles, FontGroup::Clock, FontGroup::Banner}) {
        const QFont& font = fonts.FontOf(group);
        const std::string where = "group " + std::to_string(static_cast<int>(group)) + " in " +
                                  QFontInfo(font).family().toStdString() + ", " +
                                  std::to_string(font.pixelSize()) + " px, stretch " +
                                  std::to_string(font.stretch());
        EXPECT_EQ(font.bold(), SpecOf(group).bold) << where;
        EXPECT_TRUE(EveryTextWhole(font, group)) << where;
        QFont narrowest = font;
        narrowest.setStretch(kNarrowestStretch);
        EXPECT_EQ(font.pixelSize(), LargestWhole(narrowest, group, &QFont::setPixelSize,
                                                 SpecOf(group).pixelSize, kSmallestPixelSize))
            << where << ": not the largest size that fits";
        EXPECT_EQ(font.stretch(), LargestWhole(font, group, &QFont::setStretch, QFont::Unstretched,
                                               kNarrowestStretch))
            << where << ": not the widest stretch that fits";
    }
}

TEST(FontBookTest, FitsEachGroupJustEnough) {
    ExpectEachGroupFittedJustEnough();
}

// The same on the serif face that stands in without culmus. The suite shares its name, and so
// its fixture, with the painting suite that runs in that environment.
using UnderFontsWithoutDavid = WindowTest;

TEST_F(UnderFontsWithoutDavid, FitsEachGroupJustEnough) {
    ExpectEachGroupFittedJustEnough();
}

} // namespace
} // namespace mavrilo::testing
