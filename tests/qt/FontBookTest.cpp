// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "FontBook.h"
#include "PixelGeometry.h"
#include "WindowFixture.h"

#include <algorithm>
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

// The smallest height or width among the areas of the group's labels.
int SmallestArea(FontGroup group, int (QRect::*dimension)() const) {
    int smallest = 0;
    for (const ControlLayout& label : StackingOrder()) {
        if (label.kind == ControlKind::Label && label.font == group && !label.autoSize) {
            const int size = (TextArea(label).*dimension)();
            smallest = smallest == 0 ? size : std::min(smallest, size);
        }
    }
    return smallest;
}

struct Step {
    const char* what;
    int (QFont::*get)() const;
    void (QFont::*set)(int);
    int unfitted;
    int (QRect::*area)() const;
};

// Each group's font is its face at the layout's size, unstretched, unless its texts would not
// stay whole: then smaller, then narrower, but by no more than they need. Fitting estimates in
// proportion and verifies, so it may stop up to a pixel short of the room; a pixel's worth back
// toward the layout's font loses a text.
void ExpectEachGroupFittedJustEnough() {
    const FontBook fonts;
    for (const FontGroup group : {FontGroup::Tiles, FontGroup::Clock, FontGroup::Banner}) {
        const QFont& font = fonts.FontOf(group);
        const std::string where = "group " + std::to_string(static_cast<int>(group)) + " in " +
                                  QFontInfo(font).family().toStdString() + ", " +
                                  std::to_string(font.pixelSize()) + " px, stretch " +
                                  std::to_string(font.stretch());
        EXPECT_EQ(font.bold(), SpecOf(group).bold) << where;
        EXPECT_TRUE(EveryTextWhole(font, group)) << where;
        for (const Step& step : {Step{"larger", &QFont::pixelSize, &QFont::setPixelSize,
                                      SpecOf(group).pixelSize, &QRect::height},
                                 Step{"wider", &QFont::stretch, &QFont::setStretch,
                                      QFont::Unstretched, &QRect::width}}) {
            const int value = (font.*step.get)();
            EXPECT_LE(value, step.unfitted) << where;
            if (value >= step.unfitted)
                continue;
            const int area = SmallestArea(group, step.area);
            const int pixelsWorth = (value + area - 1) / area;
            QFont larger = font;
            (larger.*step.set)(std::min(step.unfitted, value + pixelsWorth));
            EXPECT_FALSE(EveryTextWhole(larger, group))
                << where << ": a pixel's worth " << step.what << " fits too";
        }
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
