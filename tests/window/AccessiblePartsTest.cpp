// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "AccessibleParts.h"
#include "Banner.h"
#include "Board.h"
#include "Clock.h"
#include "Deal.h"
#include "FormEvents.h"
#include "GridTextMeasure.h"
#include "HitTest.h"
#include "RecordingControls.h"
#include "ScriptedRandom.h"
#include "TileMoves.h"

#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace mavrilo {

// Checks what a screen reader is given for a Form: the parts' text, names, descriptions and press
// points, and the changes to report after an event. Most tests are tables whose rows pair a
// FormChange, which brings a new Form into some state, with the answer expected from it. The last
// test goes through FormEvents instead, passing the report of a click or tick to ChangesOf.
// GoogleTest finds PrintTo by argument-dependent lookup, so it stays in the type's own namespace,
// outside the unnamed one.
void PrintTo(const TextEdit& edit, std::ostream* out) {
    *out << "at " << edit.position << " '" << edit.removed << "' -> '" << edit.inserted << "'";
}

namespace {

using FormChange = void (*)(Form&);

// Leaves the form as constructed: the board solved, the clock at 00:00:00, the banner hidden and
// the timer off.
void Nothing(Form&) {}

// Shows the rows directly, with no tick, so the clock and the tiles stay as they were and a test
// sees the banner's effect alone.
void ShowBanner(Form& form) {
    for (const ControlId row : kBannerRows)
        form.SetLabelVisible(row, true);
}

// Ticks on a solved board complete the game; this is one move away.
void Unsolved(Form& form) {
    // Cell 12 lies right above the blank cell 16, so its tile moves down: cell 12 becomes the
    // blank and cell 16 reads 12.
    MoveTile(form, 12);
}

// Calls the clock itself, which counts even with the timer off; FormEvents::Timer ignores a tick
// until the timer is on.
void Tick(Form& form) {
    TickClock(form);
}

// The tile is moved first, or the tick that follows would complete the game besides starting a new
// minute.
void LastSecondOfAMinute(Form& form) {
    Unsolved(form);
    form.SetLabelText(ControlId::lbls, "59");
}

// A new form is already solved, so a single tick finishes the game: the banner appears and the
// clock stops at 00:00:1.
void Completed(Form& form) {
    TickClock(form);
}

// Deals tiles 1 to 15 into their own cells, and hides the banner if it was showing.
void DealSolved(Form& form) {
    std::vector<float> values;
    // One value for each tile and none repeated, so the deal has nothing to redraw. A draw beyond
    // the fifteenth would end the whole test program.
    for (int n = 1; n <= kTileCount; ++n)
        values.push_back(testing::ValueDrawing(n));
    testing::ScriptedRandom random(std::move(values));
    DealTiles(form, random);
}

// The seconds and minutes lose their leading zero once they count, so 00:00:00 becomes 00:00:1. A
// space at the end makes up for the lost digit and keeps these clock texts at eight characters.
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
         "00:00:1 "},
        {"the clock into a new minute", [](Form& f) { LastSecondOfAMinute(f), Tick(f); },
         AccessiblePart::Clock, "00:1:00 "},
        {"the banner's rows as one message, the empty ones left out", ShowBanner,
         AccessiblePart::Banner, "Well done!!! You finished this game. Try agein!"},
        {"the start picture by what it does", Nothing, AccessiblePart::StartPicture,
         "Start a new game"},
    };
    for (const auto& c : cases) {
        // A new form for each row, so that no case depends on the ones before it.
        Form form;
        c.state(form);
        EXPECT_EQ(TextOf(form, c.part), c.text) << c.what;
    }
}

// Each control's share is where the Qt side finds its characters' places: the shares run in
// reading order, skip the controls with no text, carry the separator, and make the text, the
// padding after them.
TEST(AccessibleParts, SharesSplitThePartsTextAmongItsControls) {
    Form form;
    ShowBanner(form);
    const std::vector<TextShare> banner = {{ControlId::Label17, "Well done!!! "},
                                           {ControlId::Label19, "You finished this "},
                                           {ControlId::Label20, "game. "},
                                           {ControlId::Label22, "Try agein!"}};
    EXPECT_EQ(SharesOf(form, AccessiblePart::Banner), banner);
    // With a tile out of place the tick merely counts, and the seconds change from 00 to the
    // single digit 1.
    Unsolved(form);
    Tick(form);
    const std::vector<TextShare> clock = {{ControlId::lblh, "00"},
                                          {ControlId::Label28, ":"},
                                          {ControlId::lblm, "00"},
                                          {ControlId::Label29, ":"},
                                          {ControlId::lbls, "1"}};
    EXPECT_EQ(SharesOf(form, AccessiblePart::Clock), clock);
    // The shares must be a prefix of the part's text with nothing but spaces after it. For the
    // clock they join to the seven characters of 00:00:1, and the eighth is padding; for the
    // banner they make up the whole text, so the search starts at its end and finds nothing.
    for (const AccessiblePart part : {AccessiblePart::Banner, AccessiblePart::Clock}) {
        std::string joined;
        for (const TextShare& share : SharesOf(form, part))
            joined += share.text;
        const std::string text = TextOf(form, part);
        EXPECT_EQ(text.substr(0, joined.size()), joined);
        EXPECT_EQ(text.find_first_not_of(' ', joined.size()), std::string::npos);
    }
}

// The time in the banner's description is the clock's without its padding: 00:00:1, not 00:00:1
// and a space. A hidden banner gives an empty description, as does a part that has nothing to add.
TEST(AccessibleParts, DescribeOnDemandWhatTheirTextLeavesOut) {
    const struct {
        const char* what;
        FormChange state;
        AccessiblePart part;
        std::string description;
    } cases[] = {
        {"the start picture by the word it shows", Nothing, AccessiblePart::StartPicture,
         "התחל, the word on the picture: start"},
        {"the banner by the time the game took", Completed, AccessiblePart::Banner, "Time 00:00:1"},
        {"the banner, hidden, not at all", Nothing, AccessiblePart::Banner, ""},
        {"the clock not at all", Nothing, AccessiblePart::Clock, ""},
    };
    for (const auto& c : cases) {
        Form form;
        c.state(form);
        EXPECT_EQ(DescriptionOf(form, c.part), c.description) << c.what;
    }
}

// Names follow the text now in the cell, not the cell's number: after the move, cell 12 is the
// blank and cell 16 is named 12.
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

// Each cell's text is as wide as the widest it can show: "blank", or, in the first cell of a
// board row, the banner's line that it reads while the banner covers it; a covered cell has no
// name.
TEST(AccessibleParts, CellTextsAreWhatShowsThereAsWideAsTheCellCanShow) {
    const std::size_t blank = std::string_view("blank").size();
    // The widths are 12, 17 and 10 characters. Cell 9 also starts a board row, but its line,
    // "game.", has five characters, no more than "blank", so it needs no entry.
    const std::map<int, std::size_t> wider = {{1, std::string_view("Well done!!!").size()},
                                              {5, std::string_view("You finished this").size()},
                                              {13, std::string_view("Try agein!").size()}};
    const auto width = [&](int k) {
        return wider.contains(k) ? wider.at(k) : blank;
    };
    // The width depends on the cell alone and not on the form, so a cell's text keeps its length
    // whether it shows a tile, the blank or the banner.
    for (int k = 1; k <= kCellCount; ++k)
        EXPECT_EQ(CellTextWidth(k), width(k)) << k;
    // Fills up with spaces to the cell's width: "1" becomes 12 characters in cell 1, while "15"
    // becomes 5 in cell 15. A longer text would be cut, so the expected texts must fit.
    const auto padded = [&](std::string text, int k) {
        text.resize(width(k), ' ');
        return text;
    };
    // The last row goes through a completed game and a new deal, to check that a cell gets its
    // tile's text back once the banner has gone.
    const struct {
        const char* what;
        FormChange state;
        int k;
        bool covered;
        std::string text;
    } cases[] = {
        {"a tile of one digit", Nothing, 1, false, "1"},
        {"a tile of two digits", Nothing, 15, false, "15"},
        {"the blank", Nothing, 16, false, "blank"},
        {"row 1 under the banner, its first line", ShowBanner, 1, true, "Well done!!!"},
        {"row 1's other cells under the banner", ShowBanner, 2, true, ""},
        {"row 2 under the banner, its third line", ShowBanner, 5, true, "You finished this"},
        {"row 3 under the banner, its fourth line", ShowBanner, 9, true, "game."},
        {"row 4 under the banner, its last line", ShowBanner, 13, true, "Try agein!"},
        {"the last cell under the banner", ShowBanner, 16, true, ""},
        {"a cell after the banner left", [](Form& f) { Completed(f), DealSolved(f); }, 6, false,
         "6"},
    };
    for (const auto& c : cases) {
        Form form;
        c.state(form);
        EXPECT_EQ(IsCovered(form, c.k), c.covered) << c.what;
        EXPECT_EQ(CellText(form, c.k), padded(c.text, c.k)) << c.what;
        // CellName still gives the tile beneath the banner; ShownCellName is the one that turns
        // empty while the cell is covered.
        EXPECT_EQ(ShownCellName(form, c.k), c.covered ? "" : CellName(form, c.k)) << c.what;
    }
}

TEST(AccessibleParts, TheBannerShowsOnlyOnceTheGameIsDone) {
    using enum AccessiblePart;
    // Keeps the order of AccessibleParts(), so the comparisons below check the reading order too:
    // the banner comes between the caption and the board.
    const auto shown = [](const Form& form) {
        std::vector<AccessiblePart> parts;
        for (const AccessiblePartLayout& layout : AccessibleParts()) {
            if (IsShown(form, layout.part))
                parts.push_back(layout.part);
        }
        return parts;
    };
    Form form;
    EXPECT_EQ(shown(form), (std::vector{Caption, Board, Clock, StartPicture}));
    ShowBanner(form);
    EXPECT_EQ(shown(form), (std::vector{Caption, Banner, Board, Clock, StartPicture}));
}

// A control outside the parts, such as Label24 or Line3, gives an empty optional.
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
    // Hit testing needs text sizes. The grid gives the same ones on any machine, whatever fonts it
    // has.
    const testing::GridTextMeasure measure;
    for (const ControlId id : pressable)
        EXPECT_EQ(ControlAt(form, PressPoint(id), measure), id) << testing::NameOf(id);
    ShowBanner(form);
    // The banner does not reach the picture, so a new game can still be started while it shows.
    EXPECT_EQ(ControlAt(form, PressPoint(ControlId::Image1), measure), ControlId::Image1);
    for (int k = 1; k <= kCellCount; ++k) {
        const auto landed = ControlAt(form, PressPoint(CellLabel(k)), measure);
        // An assertion that stops the test, because the next line dereferences the result.
        ASSERT_TRUE(landed) << "cell " << k;
        EXPECT_EQ(PartOf(*landed), AccessiblePart::Banner) << "cell " << k;
    }
}

// The position is the length of the common beginning, and a common end is left out as well:
// 00:00:59 and 00:1:00 share "00:", so the edit is at 3. The two must not overlap: from "aa" to
// "aaa" the beginning takes both letters, and one "a" is inserted at 2. Equal texts give an empty
// edit at their end.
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

// What a screen reader is told of each event comes from what the event reported it did.
TEST(AccessibleParts, ChangesAreWhatTheEventReportedAndAScreenReaderMustBeTold) {
    // The event: a click on the control, or with none Timer1's tick.
    const std::optional<ControlId> pressPicture = ControlId::Image1;
    const std::optional<ControlId> tick;
    const auto press = [](int k) {
        return std::optional(CellLabel(k));
    };
    std::vector<int> all;
    for (int k = 1; k <= kCellCount; ++k)
        all.push_back(k);
    // What a deal announces when the scripted values put each tile in its own cell.
    const std::string solvedDeal =
        "New game. Row 1: 1 2 3 4. Row 2: 5 6 7 8. Row 3: 9 10 11 12. Row 4: 13 14 15 blank.";
    const auto padded = [](std::string text, int k) {
        text.resize(CellTextWidth(k), ' ');
        return text;
    };
    // The banner's line over each cell, the first of a board row showing it, and the tile there.
    const std::vector<std::string> lines = {"Well done!!!", "You finished this", "game.",
                                            "Try agein!"};
    // The edits expected when the banner covers the cells or leaves them. Each replaces the cell's
    // whole padded text from position 0, not just the span that differs. Cell 5 goes from "5" to
    // "You finished this", both 17 characters wide; cell 6 goes from "6" to five spaces.
    // Uncovering swaps the two texts.
    const auto overCells = [&](bool covering) {
        std::vector<std::pair<int, TextEdit>> cells;
        for (const int k : all) {
            const std::string tile = padded(k == kCellCount ? "blank" : std::to_string(k), k);
            const std::string over = padded(
                (k - 1) % kBoardSide == 0 ? lines[static_cast<std::size_t>(k - 1) / 4] : "", k);
            cells.push_back({k, covering ? TextEdit{0, tile, over} : TextEdit{0, over, tile}});
        }
        return cells;
    };
    // Fields left out of changes must be empty or false. The tick rows turn the timer on, since
    // otherwise the event does nothing. A deal lists renamed cells if the board was in view, but
    // uncovered cells if the banner hid it, never both.
    const struct {
        const char* what;
        FormChange state;
        std::optional<ControlId> click;
        AccessibleChanges changes;
    } cases[] = {
        {"a move down renames two cells and is told",
         Nothing,
         press(12),
         {.renamedCells = {12, 16}, .announcement = "12 moved down, blank at row 3, column 4"}},
        {"a move right",
         Nothing,
         press(15),
         {.renamedCells = {15, 16}, .announcement = "15 moved right, blank at row 4, column 3"}},
        {"a move up",
         Unsolved,
         press(16),
         {.renamedCells = {12, 16}, .announcement = "12 moved up, blank at row 4, column 4"}},
        {"a move left",
         [](Form& f) { MoveTile(f, 15); },
         press(16),
         {.renamedCells = {15, 16}, .announcement = "15 moved left, blank at row 4, column 4"}},
        {"a move refused", Nothing, press(1), {}},
        {"a tick before any deal", Nothing, tick, {}},
        {"a tick edits the clock's end",
         [](Form& f) { Unsolved(f), f.SetTimerOn(true); },
         tick,
         {.clockEdit = TextEdit{6, "00", "1 "}}},
        {"a tick into two digits of seconds fills the padding",
         [](Form& f) { Unsolved(f), f.SetLabelText(ControlId::lbls, "9"), f.SetTimerOn(true); },
         tick,
         {.clockEdit = TextEdit{6, "9 ", "10"}}},
        {"a tick into a new minute",
         [](Form& f) { LastSecondOfAMinute(f), f.SetTimerOn(true); },
         tick,
         {.clockEdit = TextEdit{3, "00:59", "1:00 "}}},
        {"the tick that completes shows the banner over every cell",
         [](Form& f) { f.SetTimerOn(true); },
         tick,
         {.clockEdit = TextEdit{6, "00", "1 "},
          .bannerShown = true,
          .coveredOrUncovered = overCells(true)}},
        {"a deal after completion hides it, uncovers the cells and sets the clock back",
         Completed,
         pressPicture,
         {.clockEdit = TextEdit{6, "1 ", "00"},
          .bannerHidden = true,
          .coveredOrUncovered = overCells(false),
          .announcement = solvedDeal}},
        {"a deal renames every cell, even of the board it was, and leaves a clock at zero",
         Unsolved,
         pressPicture,
         {.renamedCells = all, .announcement = solvedDeal}},
    };
    for (const auto& c : cases) {
        Form form;
        c.state(form);
        std::vector<float> values;
        // Prepared for every row, though just the clicks on the picture draw from it; they deal
        // the solved board that solvedDeal describes.
        for (int n = 1; n <= kTileCount; ++n)
            values.push_back(testing::ValueDrawing(n));
        testing::ScriptedRandom random(std::move(values));
        FormEvents events(form, random);
        const FormReport report = c.click ? events.Click(*c.click) : events.Timer();
        // The form is already in its new state here, so what went before, such as the clock's old
        // text, has to come from the report.
        EXPECT_EQ(ChangesOf(form, report), c.changes) << c.what;
    }
}

} // namespace
} // namespace mavrilo
