// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "FormEvents.h"
#include "AccessibleParts.h"
#include "Banner.h"
#include "Board.h"
#include "Clock.h"
#include "GridTextMeasure.h"
#include "HitTest.h"
#include "RecordingControls.h"
#include "ScriptedRandom.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace mavrilo {

// Drives a Form through FormEvents with clicks and timer ticks, and checks the board, clock, timer
// and banner afterwards. Some tests click a control by its id; others go through ClickAt, where
// hit testing picks the control and the banner can get in the way. Random sources with fixed
// values or seeds make the deals repeatable. The last test runs a long random sequence and
// compares each event's report with one worked out from copies of the form taken before and after
// it.
void PrintTo(const FormReport& r, std::ostream* out) {
    *out << "kind " << static_cast<int>(r.kind) << " from " << r.from << " to " << r.to
         << " clock was '" << r.clockWas << "'" << (r.bannerShown ? " banner shown" : "")
         << (r.bannerHidden ? " banner hidden" : "");
}

namespace {

using testing::FixedSeedRandom;
using testing::NameOf;
using testing::ScriptedRandom;
using testing::ValueDrawing;

// Cell k goes to index k - 1, the layout SolvedBoard() uses, so the two can be compared directly.
std::array<std::string, kCellCount> BoardOf(const Form& form) {
    std::array<std::string, kCellCount> cells;
    for (int k = 1; k <= kCellCount; ++k)
        cells[static_cast<std::size_t>(k - 1)] = form.LabelText(CellLabel(k));
    return cells;
}

// Compares text and visibility for each control and then the timer, without stopping at the first
// difference. The loop relies on ControlId values running from 0 to kControlCount - 1.
void ExpectSameForm(const Form& actual, const Form& expected, const std::string& context) {
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        EXPECT_EQ(actual.LabelText(id), expected.LabelText(id)) << NameOf(id) << ", " << context;
        EXPECT_EQ(actual.IsVisible(id), expected.IsVisible(id)) << NameOf(id) << ", " << context;
    }
    EXPECT_EQ(actual.TimerOn(), expected.TimerOn()) << context;
}

// A click as the window delivers it: to whatever control is under the point.
void ClickAt(FormEvents& events, const Form& form, TwipPoint point) {
    // A point with no control under it delivers no event.
    if (const auto control = ControlAt(form, point, testing::GridTextMeasure()))
        events.Click(*control);
}

TwipPoint CentreOf(ControlId id) {
    // The id must have a layout, since the result is dereferenced unchecked.
    const TwipRect& rect = LayoutOf(id)->rect;
    return {rect.left + rect.width / 2, rect.top + rect.height / 2};
}

TEST(FormEvents, ACellsClickMovesItsTile) {
    Form form;
    FixedSeedRandom random(1);
    FormEvents events(form, random);
    // Cell 11 touches the blank cell 16 only at a corner, so its tile stays; cell 12 is right
    // above the blank, so its tile moves.
    events.Click(ControlId::Label11);
    EXPECT_EQ(BoardOf(form), testing::SolvedBoard());
    events.Click(ControlId::Label12);
    EXPECT_EQ(form.LabelText(ControlId::Label16), "12");
    EXPECT_EQ(form.LabelText(ControlId::Label12), "");
    EXPECT_FALSE(form.TimerOn()) << "moves never start the clock";
}

TEST(FormEvents, TheStartPicturesClickDeals) {
    Form form;
    FixedSeedRandom random(1);
    FormEvents events(form, random);
    events.Click(ControlId::Image1);
    EXPECT_TRUE(form.TimerOn());
    EXPECT_EQ(form.LabelText(ControlId::Label16), "");
    // The seed is fixed, so this does not depend on luck: the deal is the same on each run.
    EXPECT_NE(BoardOf(form), testing::SolvedBoard());
}

TEST(FormEvents, ClicksOnOtherControlsChangeNothing) {
    std::vector<ControlId> others;
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        // Relies on the sixteen cell labels coming first in ControlId.
        if (id > ControlId::Label16 && id != ControlId::Image1)
            others.push_back(id);
    }
    Form form;
    FixedSeedRandom random(2);
    FormEvents events(form, random);
    // Deal first, so that the timer runs and the tiles are mixed; a click that wrongly stopped the
    // one or reset the other would then show.
    events.Click(ControlId::Image1);
    for (const ControlId id : others) {
        const Form before = form;
        events.Click(id);
        ExpectSameForm(form, before, "click on " + NameOf(id));
    }
}

TEST(FormEvents, TicksOnlyWhileTheTimerIsOn) {
    Form form;
    FixedSeedRandom random(3);
    FormEvents events(form, random);
    // A copy to compare with: without a deal the timer is off, and a tick must leave the form
    // untouched.
    const Form waiting = form;
    events.Timer();
    ExpectSameForm(form, waiting, "a tick before the first deal");

    events.Click(ControlId::Image1);
    events.Timer();
    EXPECT_EQ(form.LabelText(ControlId::lbls), "1");
}

TEST(FormEvents, APlayFromDealToBannerAndTheBannerSwallowsClicks) {
    Form form;
    // Tiles 11, 12 and 15 rotated: four moves solve it.
    ScriptedRandom random({ValueDrawing(1), ValueDrawing(2), ValueDrawing(3), ValueDrawing(4),
                           ValueDrawing(5), ValueDrawing(6), ValueDrawing(7), ValueDrawing(8),
                           ValueDrawing(9), ValueDrawing(10), ValueDrawing(15), ValueDrawing(11),
                           ValueDrawing(13), ValueDrawing(14), ValueDrawing(12)});
    FormEvents events(form, random);

    ClickAt(events, form, CentreOf(ControlId::Image1));
    events.Timer();
    EXPECT_EQ(form.LabelText(ControlId::lbls), "1");
    // The deal leaves rows 3 and 4 as 9 10 15 11 and 13 14 12 blank. The clicks move 12 right, 15
    // down, 11 left and 12 up, each into the cell just emptied, and the blank ends in cell 16.
    for (const int k : {15, 11, 12, 16})
        ClickAt(events, form, CentreOf(CellLabel(k)));
    EXPECT_EQ(BoardOf(form), testing::SolvedBoard());
    EXPECT_FALSE(form.IsVisible(ControlId::Label17)) << "completion waits for the tick";

    // This tick still counts, to 2, and then finds the board solved, stops the timer and shows the
    // banner.
    events.Timer();
    EXPECT_EQ(form.LabelText(ControlId::lbls), "2");
    EXPECT_FALSE(form.TimerOn());
    for (const ControlId row : kBannerRows)
        EXPECT_TRUE(form.IsVisible(row)) << NameOf(row);

    const Form completed = form;
    // Cells 12 and 15 adjoin the blank, so their tiles would move if the banner let the clicks
    // through.
    for (int k = 1; k <= kCellCount; ++k)
        ClickAt(events, form, CentreOf(CellLabel(k)));
    ExpectSameForm(form, completed, "clicks on the banner");
}

// Neither the deal nor a click looks for a solved board; the tick does, so the game completes at
// one second.
TEST(FormEvents, ADealThatComesOutSolvedIsReportedAtTheFirstTick) {
    Form form;
    std::vector<float> values;
    for (int n = 1; n <= kTileCount; ++n)
        values.push_back(ValueDrawing(n));
    ScriptedRandom random(values);
    FormEvents events(form, random);
    events.Click(ControlId::Image1);
    events.Timer();
    EXPECT_EQ(form.LabelText(ControlId::lbls), "1");
    EXPECT_TRUE(form.IsVisible(ControlId::Label22));
    EXPECT_FALSE(form.TimerOn());
}

// What an event should report, found the long way: from the form before and after it.
FormReport ReportFromTheForms(std::optional<ControlId> clicked, const Form& before,
                              const Form& after) {
    const std::string clockWas = ClockText(before);
    if (!clicked) {
        // With the timer off a tick does nothing, and so reports nothing.
        if (!before.TimerOn())
            return {};
        return {.kind = FormReport::Kind::Tick,
                .clockWas = clockWas,
                .bannerShown = !IsShown(before, AccessiblePart::Banner) &&
                               IsShown(after, AccessiblePart::Banner)};
    }
    if (*clicked == ControlId::Image1)
        return {.kind = FormReport::Kind::Deal,
                .clockWas = clockWas,
                .bannerHidden = IsShown(before, AccessiblePart::Banner)};
    // The cell that became empty is where the tile came from, and the one that was filled is where
    // it went: clicking cell 12 of a solved board gives from 12, to 16. The clock is left out of a
    // move's report.
    FormReport move{.kind = FormReport::Kind::Move};
    for (int k = 1; k <= kCellCount; ++k) {
        const std::string was = before.LabelText(CellLabel(k));
        const std::string is = after.LabelText(CellLabel(k));
        if (was != is)
            (is.empty() ? move.from : move.to) = k;
    }
    // Cells count from 1, so a from of 0 means that no text changed and the move was refused.
    return move.from ? move : FormReport{};
}

// Long random runs of clicks anywhere, deals and ticks, now and then on a board made solved: the
// board always holds each tile once and one blank, and every event says what it did: the tile's
// two cells, a deal and whether it hid the banner, a tick and whether it showed it, each with
// the clock as it was; nothing where it did nothing.
TEST(FormEvents, RandomEventsKeepEveryTileOnceAndReportWhatTheyDid) {
    Form form;
    FixedSeedRandom random(11);
    FormEvents events(form, random);
    // A separate engine picks the events, so the number of values a deal draws does not alter
    // which events follow.
    std::mt19937 engine(5);
    std::uniform_int_distribution<int> kind(0, 19);
    std::uniform_int_distribution<std::size_t> control(0, kControlCount - 1);
    std::uniform_int_distribution<int> x(-100, 5000);
    std::uniform_int_distribution<int> y(-100, 6100);
    // Sorted, the texts can be compared whatever cells they are in; a lost or doubled tile would
    // still show.
    auto sortedSolved = testing::SolvedBoard();
    std::ranges::sort(sortedSolved);
    int moves = 0;
    int completions = 0;
    for (int event = 0; event < 50000; ++event) {
        const int k = kind(engine);
        std::optional<ControlId> clicked;
        // 0 deals, 1 ticks, 2 to 9 click a control, the rest click anywhere.
        if (k == 0)
            clicked = ControlId::Image1;
        else if (k >= 10)
            clicked = ControlAt(form, {x(engine), y(engine)}, testing::GridTextMeasure());
        else if (k > 1)
            clicked = static_cast<ControlId>(control(engine));
        // Now and then a solved board before a tick, so that ticks complete games.
        if (k == 1 && event % 7 == 0 && form.TimerOn()) {
            // Written to the labels directly, before the copy below is taken, so the change is not
            // mistaken for something the event did.
            for (int cell = 1; cell <= kCellCount; ++cell)
                form.SetLabelText(CellLabel(cell),
                                  testing::SolvedBoard()[static_cast<std::size_t>(cell - 1)]);
        }
        // A click that hit no control must be skipped here, or the empty optional would be taken
        // for a tick.
        if (k > 1 && !clicked)
            continue;
        const Form before = form;
        const FormReport report = clicked ? events.Click(*clicked) : events.Timer();
        // Stops at the first mismatch, as later events build on the state this one left.
        ASSERT_EQ(report, ReportFromTheForms(clicked, before, form)) << "event " << event;
        auto cells = BoardOf(form);
        std::ranges::sort(cells);
        ASSERT_EQ(cells, sortedSolved) << "after event " << event;
        moves += report.kind == FormReport::Kind::Move;
        completions += report.bannerShown;
    }
    // Without these the run could pass without ever having moved a tile or completed a game.
    EXPECT_GT(moves, 0);
    EXPECT_GT(completions, 0);
}

} // namespace
} // namespace mavrilo
