// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "Layout.h"
#include "Board.h"
#include "Clock.h"
#include "ControlOperations.h"
#include "Deal.h"
#include "Form.h"
#include "RecordingControls.h"
#include "ScriptedRandom.h"
#include "TileMoves.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace mavrilo {
namespace {

using testing::FixedSeedRandom;
using testing::NameOf;
using testing::ScriptedRandom;
using testing::ValueDrawing;

// The list runs from front to back, and hit testing depends on it: Image1 comes before the clock
// labels and so takes the clicks where they overlap. Label18 stands ahead of Label19, out of
// numeric order, which settles the pixel row they share. The two backgrounds come last, or they
// would cover the cells and the digits.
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
    // The timer has no place in the window, so it is missing from the list and its lookup gives
    // null.
    EXPECT_EQ(LayoutOf(ControlId::Timer1), nullptr);
}

// Cells are 960 twips apart from 600, 720. Label11 is in column 2 and row 2, counted from 0, so it
// lies at 600 + 1920 = 2520 and 720 + 1920 = 2640. Banner rows are 600 apart, and the last ends at
// 3720 + 615 = 4335, exactly where cell 16 ends.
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
        // ASSERT, because the lines below dereference the pointer.
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->rect.left, c.rect.left) << NameOf(c.id);
        EXPECT_EQ(layout->rect.top, c.rect.top) << NameOf(c.id);
        EXPECT_EQ(layout->rect.width, c.rect.width) << NameOf(c.id);
        EXPECT_EQ(layout->rect.height, c.rect.height) << NameOf(c.id);
    }
}

// Line1 covers the pixel rows starting at 450, 465, 480, 495 and 510, with 480 in the middle. It
// ends at 330 + 4155 = 4485, the right edge of Line4, so the corner of the frame is filled. Line5
// and Line8 meet in the same way at 2775.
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

// Ties the table's starting texts to the function that formats tile numbers, so that the two
// cannot drift apart.
TEST(Layout, InitialCellTextsAreTheSolvedTileTexts) {
    for (int k = 1; k <= kTileCount; ++k)
        EXPECT_EQ(LayoutOf(CellLabel(k))->textAtStart, FormatTileText(k));
    EXPECT_EQ(LayoutOf(CellLabel(16))->textAtStart, kBlank);
}

// The form, watched: every text that shows in a label must be one the layout lists for it, or
// the font fitting, which measures only those, could let a drawn text overflow its label. A
// text shows when it is written into a visible label or when its label is shown.
class ShownTextsCheck final : public ControlOperations {
public:
    // The starting texts are never written through the overrides, so they are checked here. Hidden
    // labels wait until they are shown, and the picture and the lines are passed over as they are
    // not labels.
    ShownTextsCheck() {
        for (const ControlLayout& layout : StackingOrder()) {
            if (layout.kind == ControlKind::Label && form.IsVisible(layout.id))
                Check(layout.id);
        }
    }

    [[nodiscard]] std::string LabelText(ControlId label) const override {
        return form.LabelText(label);
    }
    void SetLabelText(ControlId label, std::string_view text) override {
        // The write comes first because Check reads the text back from the form. A text written
        // into a hidden label is checked later, when SetLabelVisible shows it.
        form.SetLabelText(label, text);
        if (form.IsVisible(label))
            Check(label);
    }
    void SetLabelVisible(ControlId label, bool visible) override {
        form.SetLabelVisible(label, visible);
        if (visible)
            Check(label);
    }
    void SetTimerOn(bool on) override { form.SetTimerOn(on); }

    // Sets the clock as a long game would have it, unchecked: only what the ticks write counts.
    void SetClock(std::string_view hours, std::string_view minutes, std::string_view seconds) {
        // Writing to the form directly, rather than through the override above, is what leaves
        // these texts unchecked.
        form.SetLabelText(ControlId::lblh, hours);
        form.SetLabelText(ControlId::lblm, minutes);
        form.SetLabelText(ControlId::lbls, seconds);
    }

    Form form;
    // Being a set, it keeps one entry for a text however many thousand times that text shows.
    std::set<std::string> unlisted; // such as "Label3 '7'"

private:
    // The label must be in the layout, since the lookup is dereferenced. A blank text passes
    // without being listed, as there is nothing to draw that could overflow.
    void Check(ControlId label) {
        const std::string text = form.LabelText(label);
        const auto listed = TextsShownBy(*LayoutOf(label));
        if (text != kBlank && std::ranges::find(listed, text) == listed.end())
            unlisted.insert(NameOf(label) + " '" + text + "'");
    }
};

// A cell chosen at random, whether or not its tile can move.
int AnyCell(RandomSource& random) {
    return GetRandomInteger(random, 1, kCellCount);
}

TEST(Layout, ListsEveryTextThatPlayCanShow) {
    ShownTextsCheck controls;
    // Each seed deals afresh and then makes 500 random clicks, most of which move nothing, to
    // carry many different tiles through the cells.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        FixedSeedRandom random(seed);
        DealTiles(controls, random);
        for (int click = 0; click < 500; ++click)
            MoveTile(controls, AnyCell(random));
        TickClock(controls);
    }
    // Every second and minute, and the first hours, through each rollover.
    for (int second = 0; second < 2 * 3600 + 1; ++second)
        TickClock(controls);
    // Every later hour, from the last second of the one before.
    for (int hour = 2; hour < 99; ++hour) {
        controls.SetClock(std::to_string(hour), "59", "59");
        TickClock(controls);
    }
    // Together with the later check that the banner appeared, this keeps the test from passing
    // emptily: a play that stopped short would also leave nothing unlisted.
    EXPECT_EQ(controls.LabelText(ControlId::lblh), "99") << "the play never reached hour 99";

    // A deal that comes out solved, and the tick that completes the game.
    std::vector<float> solved;
    // Tiles drawn in order from 1 to 15 give a solved board, so a single tick completes the game
    // and shows the banner rows, whose texts are checked at that moment.
    for (int n = 1; n <= kTileCount; ++n)
        solved.push_back(ValueDrawing(n));
    ScriptedRandom random(solved);
    DealTiles(controls, random);
    TickClock(controls);
    EXPECT_TRUE(controls.form.IsVisible(ControlId::Label17)) << "the game never completed";

    // The leading :: is needed because inside this namespace a plain testing finds
    // mavrilo::testing, which hides GoogleTest's own.
    EXPECT_TRUE(controls.unlisted.empty())
        << "shown but not listed: " << ::testing::PrintToString(controls.unlisted);
}

// Checks the first and last label of a role rather than all of them. For the System group only the
// face is fixed, so it is left out of the table of sizes and checked by itself at the end.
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
    struct GroupFont {
        FontGroup group;
        FontFace face;
        int pixelSize;
        bool bold;
    };
    const std::vector<GroupFont> groupFonts = {
        {FontGroup::Tiles, FontFace::David, 48, true},
        {FontGroup::Clock, FontFace::David, 48, false},
        {FontGroup::Banner, FontFace::David, 29, false},
    };
    for (const GroupFont& expected : groupFonts) {
        EXPECT_EQ(SpecOf(expected.group).face, expected.face);
        EXPECT_EQ(SpecOf(expected.group).pixelSize, expected.pixelSize);
        EXPECT_EQ(SpecOf(expected.group).bold, expected.bold);
    }
    EXPECT_EQ(SpecOf(FontGroup::System).face, FontFace::System);
}

// Users of the layout turn twips into pixels by integer division, as the geometry writer does, so
// a value that is not a multiple of 15 would be silently cut short and move an edge.
TEST(Layout, EveryPositionIsWholePixels) {
    for (const ControlLayout& layout : StackingOrder()) {
        for (const int value :
             {layout.rect.left, layout.rect.top, layout.rect.width, layout.rect.height})
            EXPECT_EQ(value % kTwipsPerPixel, 0) << NameOf(layout.id);
    }
    const WindowLayout& window = MainWindowLayout();
    // 325 by 400 pixels is 4875 by 6000 twips, the limits that the hit tests probe from both
    // sides.
    EXPECT_EQ(window.clientWidth / kTwipsPerPixel, 325);
    EXPECT_EQ(window.clientHeight / kTwipsPerPixel, 400);
    EXPECT_EQ(window.title, "Mavrilo");
}

} // namespace
} // namespace mavrilo
