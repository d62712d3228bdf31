// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "Layout.h"
#include "Board.h"
#include "Clock.h"
#include "RecordingControls.h"

#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include <gtest/gtest.h>

namespace mavrilo {
namespace {

using testing::NameOf;

TEST(Layout, StacksTheControlsInTheFormsOrder) {
    std::vector<ControlId> expected = {
        ControlId::Label26, ControlId::Image1,  ControlId::Line8,   ControlId::Line7,
        ControlId::Line6,   ControlId::Line5,   ControlId::Label29, ControlId::Label28,
        ControlId::lblh,    ControlId::lblm,    ControlId::lbls,    ControlId::Label24,
        ControlId::Line4,   ControlId::Line3,   ControlId::Line2,   ControlId::Line1,
        ControlId::Label22, ControlId::Label21, ControlId::Label20, ControlId::Label18,
        ControlId::Label19, ControlId::Label17,
    };
    for (int k = 16; k >= 1; --k)
        expected.push_back(CellLabel(k));
    expected.push_back(ControlId::Label23);
    expected.push_back(ControlId::Label25);

    std::vector<ControlId> actual;
    for (const ControlLayout& layout : StackingOrder())
        actual.push_back(layout.id);
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(LayoutOf(ControlId::Timer1), nullptr);
}

TEST(Layout, PlacesCellsAndBannerRowsByTheirRules) {
    struct Case {
        ControlId id;
        TwipRect rect;
    };
    const std::vector<Case> cases = {
        {ControlId::Label1, {600, 720, 735, 735}},    {ControlId::Label4, {3480, 720, 735, 735}},
        {ControlId::Label5, {600, 1680, 735, 735}},   {ControlId::Label11, {2520, 2640, 735, 735}},
        {ControlId::Label16, {3480, 3600, 735, 735}}, {ControlId::Label17, {600, 720, 3615, 615}},
        {ControlId::Label18, {600, 1320, 3615, 615}}, {ControlId::Label19, {600, 1920, 3615, 615}},
        {ControlId::Label20, {600, 2520, 3615, 615}}, {ControlId::Label21, {600, 3120, 3615, 615}},
        {ControlId::Label22, {600, 3720, 3615, 615}},
    };
    for (const Case& c : cases) {
        const ControlLayout* layout = LayoutOf(c.id);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->rect.left, c.rect.left) << NameOf(c.id);
        EXPECT_EQ(layout->rect.top, c.rect.top) << NameOf(c.id);
        EXPECT_EQ(layout->rect.width, c.rect.width) << NameOf(c.id);
        EXPECT_EQ(layout->rect.height, c.rect.height) << NameOf(c.id);
    }
}

TEST(Layout, LinesCoverThePixelsOfTheirStrokes) {
    struct Case {
        ControlId id;
        TwipRect rect;
    };
    const std::vector<Case> cases = {
        {ControlId::Line1, {330, 450, 4155, 75}},  // 5 pixels wide, centred on y 480
        {ControlId::Line4, {4410, 450, 75, 4155}}, // reaches past the board background's edge
        {ControlId::Line5, {240, 4800, 2535, 15}}, // 1 pixel wide
        {ControlId::Line8, {2760, 4800, 15, 615}},
    };
    for (const Case& c : cases) {
        const TwipRect& rect = LayoutOf(c.id)->rect;
        EXPECT_EQ(rect.left, c.rect.left) << NameOf(c.id);
        EXPECT_EQ(rect.top, c.rect.top) << NameOf(c.id);
        EXPECT_EQ(rect.width, c.rect.width) << NameOf(c.id);
        EXPECT_EQ(rect.height, c.rect.height) << NameOf(c.id);
    }
}

TEST(Layout, InitialCellTextsAreTheSolvedTileTexts) {
    for (int k = 1; k <= kTileCount; ++k)
        EXPECT_EQ(LayoutOf(CellLabel(k))->textAtStart, FormatTileText(k));
    EXPECT_EQ(LayoutOf(CellLabel(16))->textAtStart, kBlank);
}

TEST(Layout, EachLabelListsTheTextsTheRulesCanGiveIt) {
    struct Case {
        ControlId id;
        std::span<const std::string_view> texts;
    };
    std::vector<Case> cases = {
        {ControlId::lblh, kClockTexts},
        {ControlId::lblm, kSecondsOrMinutesTexts},
        {ControlId::lbls, kSecondsOrMinutesTexts},
    };
    for (int k = 1; k <= kCellCount; ++k)
        cases.push_back({CellLabel(k), kTileTexts});
    for (const Case& c : cases) {
        const auto shown = TextsShownBy(*LayoutOf(c.id));
        EXPECT_TRUE(std::ranges::equal(shown, c.texts)) << NameOf(c.id);
    }
}

TEST(Layout, EveryLabelStartsWithATextItCanShowOrBlank) {
    for (const ControlLayout& layout : StackingOrder()) {
        if (layout.kind != ControlKind::Label || layout.textAtStart == kBlank)
            continue;
        EXPECT_NE(std::ranges::find(TextsShownBy(layout), layout.textAtStart),
                  TextsShownBy(layout).end())
            << NameOf(layout.id);
    }
}

TEST(Layout, LabelsShareAFontByTheirRole) {
    const std::vector<std::pair<ControlId, FontGroup>> cases = {
        {ControlId::Label1, FontGroup::Tiles},   {ControlId::Label16, FontGroup::Tiles},
        {ControlId::lblh, FontGroup::Clock},     {ControlId::lbls, FontGroup::Clock},
        {ControlId::Label28, FontGroup::Clock},  {ControlId::Label29, FontGroup::Clock},
        {ControlId::Label17, FontGroup::Banner}, {ControlId::Label22, FontGroup::Banner},
        {ControlId::Label26, FontGroup::System}, {ControlId::Label24, FontGroup::System},
    };
    for (const auto& [id, group] : cases)
        EXPECT_EQ(LayoutOf(id)->font, group) << NameOf(id);
    struct Spec {
        FontGroup group;
        FontFace face;
        int pixelSize;
        bool bold;
    };
    const std::vector<Spec> specs = {
        {FontGroup::Tiles, FontFace::David, 48, true},
        {FontGroup::Clock, FontFace::David, 48, false},
        {FontGroup::Banner, FontFace::David, 29, false},
    };
    for (const Spec& spec : specs) {
        EXPECT_EQ(SpecOf(spec.group).face, spec.face);
        EXPECT_EQ(SpecOf(spec.group).pixelSize, spec.pixelSize);
        EXPECT_EQ(SpecOf(spec.group).bold, spec.bold);
    }
    EXPECT_EQ(SpecOf(FontGroup::System).face, FontFace::System);
}

TEST(Layout, EveryPositionIsWholePixelsAndEveryControlListedOnce) {
    std::set<ControlId> seen;
    for (const ControlLayout& layout : StackingOrder()) {
        EXPECT_TRUE(seen.insert(layout.id).second) << NameOf(layout.id);
        for (const int value :
             {layout.rect.left, layout.rect.top, layout.rect.width, layout.rect.height})
            EXPECT_EQ(value % kTwipsPerPixel, 0) << NameOf(layout.id);
    }
    EXPECT_EQ(seen.size(), kControlCount - 1); // all but Timer1
    const WindowLayout& window = MainWindowLayout();
    EXPECT_EQ(window.clientWidth / kTwipsPerPixel, 325);
    EXPECT_EQ(window.clientHeight / kTwipsPerPixel, 400);
    EXPECT_EQ(window.title, "Mavrilo");
}

} // namespace
} // namespace mavrilo
