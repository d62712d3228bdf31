// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "AccessibleParts.h"
#include "Banner.h"
#include "Board.h"
#include "Clock.h"
#include "Deal.h"
#include "HitTest.h"
#include "RecordingControls.h"
#include "ScriptedRandom.h"
#include "TileMoves.h"

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

namespace mavrilo {

void PrintTo(const TextEdit& edit, std::ostream* out) {
    *out << "at " << edit.position << " '" << edit.removed << "' -> '" << edit.inserted << "'";
}

namespace {

using FormChange = void (*)(Form&);

void Nothing(Form&) {}

void ShowBanner(Form& form) {
    for (const ControlId row : kBannerRows)
        form.SetLabelVisible(row, true);
}

// Ticks on a solved board complete the game; this is one move away.
void Unsolved(Form& form) {
    MoveTile(form, 12);
}

void Tick(Form& form) {
    TickClock(form);
}

void LastSecondOfAMinute(Form& form) {
    Unsolved(form);
    form.SetLabelText(ControlId::lbls, "59");
}

void Completed(Form& form) {
    TickClock(form);
}

void DealSolved(Form& form) {
    std::vector<float> values;
    for (int n = 1; n <= kTileCount; ++n)
        values.push_back(testing::ValueDrawing(n));
    testing::ScriptedRandom random(std::move(values));
    DealTiles(form, random);
}

TEST(AccessibleParts, ReadAsAScreenReaderReadsThem) {
    const struct {
        const char* what;
        FormChange state;
        AccessiblePart part;
        std::string text;
    } cases[] = {
        {"the caption", Nothing, AccessiblePart::Caption, "Put the tiles in order"},
        {"the clock at start", Nothing, AccessiblePart::Clock, "00:00:00"},
        {"the clock after a tick", [](Form& f) { Unsolved(f), Tick(f); }, AccessiblePart::Clock,
         "00:00:1"},
        {"the clock into a new minute", [](Form& f) { LastSecondOfAMinute(f), Tick(f); },
         AccessiblePart::Clock, "00:1:00"},
        {"the banner's rows as one message, the empty ones left out", ShowBanner,
         AccessiblePart::Banner, "Well done!!! You finished this game. Try agein!"},
        {"the start picture by the word it shows", Nothing, AccessiblePart::StartPicture, "התחל"},
    };
    for (const auto& c : cases) {
        Form form;
        c.state(form);
        EXPECT_EQ(TextOf(form, c.part), c.text) << c.what;
    }
}

TEST(AccessibleParts, CellsAreNamedByTheirTilesNumber) {
    const struct {
        const char* what;
        FormChange state;
        int k;
        std::string name;
    } cases[] = {
        {"a tile of one digit, without its padding", Nothing, 1, "1"},
        {"a tile of two digits", Nothing, 10, "10"},
        {"the blank at start", Nothing, 16, "blank"},
        {"the cell a tile left", Unsolved, 12, "blank"},
        {"the cell it came to", Unsolved, 16, "12"},
    };
    for (const auto& c : cases) {
        Form form;
        c.state(form);
        EXPECT_EQ(CellName(form, c.k), c.name) << c.what;
    }
}

TEST(AccessibleParts, TheBannerIsAPartOnlyWhileItShows) {
    using enum AccessiblePart;
    Form form;
    EXPECT_EQ(ShownParts(form), (std::vector{Caption, Board, Clock, StartPicture}));
    ShowBanner(form);
    EXPECT_EQ(ShownParts(form), (std::vector{Caption, Board, Banner, Clock, StartPicture}));
}

TEST(AccessibleParts, EachPartKnowsItsControls) {
    const struct {
        ControlId control;
        std::optional<AccessiblePart> part;
    } cases[] = {
        {ControlId::Label1, AccessiblePart::Board},
        {ControlId::Label16, AccessiblePart::Board},
        {ControlId::Label19, AccessiblePart::Banner},
        {ControlId::Label29, AccessiblePart::Clock},
        {ControlId::lbls, AccessiblePart::Clock},
        {ControlId::Image1, AccessiblePart::StartPicture},
        {ControlId::Label26, AccessiblePart::Caption},
        {ControlId::Label24, std::nullopt},
        {ControlId::Line3, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PartOf(c.control), c.part) << testing::NameOf(c.control);
}

// A press lands where a click at the control's middle would: on the control itself, or on the
// banner that covers a cell.
TEST(AccessibleParts, APressLandsWhereAClickWould) {
    std::vector<ControlId> pressable = {ControlId::Image1};
    for (int k = 1; k <= kCellCount; ++k)
        pressable.push_back(CellLabel(k));
    Form form;
    for (const ControlId id : pressable)
        EXPECT_EQ(ControlAt(form, PressPoint(id)), id) << testing::NameOf(id);
    ShowBanner(form);
    EXPECT_EQ(ControlAt(form, PressPoint(ControlId::Image1)), ControlId::Image1);
    for (int k = 1; k <= kCellCount; ++k) {
        const auto landed = ControlAt(form, PressPoint(CellLabel(k)));
        ASSERT_TRUE(landed) << "cell " << k;
        EXPECT_EQ(PartOf(*landed), AccessiblePart::Banner) << "cell " << k;
    }
}

TEST(AccessibleParts, AnEditIsTheSmallestSpanThatDiffers) {
    const struct {
        std::string_view before;
        std::string_view after;
        TextEdit edit;
    } cases[] = {
        {"00:00:00", "00:00:1", {6, "00", "1"}},
        {"00:00:9", "00:00:10", {6, "9", "10"}},
        {"00:00:59", "00:1:00", {3, "00:59", "1:00"}},
        {"00:00:1", "00:00:00", {6, "1", "00"}},
        {"same", "same", {4, "", ""}},
        {"", "new", {0, "", "new"}},
        {"aXa", "aa", {1, "X", ""}},
        {"aa", "aaa", {2, "", "a"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditBetween(c.before, c.after), c.edit) << c.before << " -> " << c.after;
}

TEST(AccessibleParts, ChangesAreWhatAScreenReaderMustBeTold) {
    using enum AccessiblePart;
    const struct {
        const char* what;
        FormChange state;
        FormChange event;
        AccessibleChanges changes;
    } cases[] = {
        {"nothing", Nothing, Nothing, {}},
        {"a move renames two cells", Nothing, Unsolved, {.renamedCells = {12, 16}}},
        {"a move refused", Nothing, [](Form& f) { MoveTile(f, 1); }, {}},
        {"a tick edits the clock's end",
         Unsolved,
         Tick,
         {.editedTexts = {{Clock, {6, "00", "1"}}}}},
        {"a tick into a new minute",
         LastSecondOfAMinute,
         Tick,
         {.editedTexts = {{Clock, {3, "00:59", "1:00"}}}}},
        {"the tick that completes shows the banner",
         Nothing,
         Tick,
         {.editedTexts = {{Clock, {6, "00", "1"}}}, .shown = {Banner}}},
        {"a deal after completion hides it and sets the clock back",
         Completed,
         DealSolved,
         {.editedTexts = {{Clock, {6, "1", "00"}}}, .hidden = {Banner}}},
        {"a deal of a new order renames the cells that differ",
         Unsolved,
         DealSolved,
         {.renamedCells = {12, 16}}},
        {"the hidden scratch label",
         Nothing,
         [](Form& f) { f.SetLabelText(ControlId::Label24, "7"); },
         {}},
    };
    for (const auto& c : cases) {
        Form before;
        c.state(before);
        Form after = before;
        c.event(after);
        EXPECT_EQ(ChangesBetween(before, after), c.changes) << c.what;
    }
}

} // namespace
} // namespace mavrilo
