// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "FormEvents.h"
#include "Banner.h"
#include "Board.h"
#include "GridTextMeasure.h"
#include "HitTest.h"
#include "RecordingControls.h"
#include "ScriptedRandom.h"

#include <algorithm>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace mavrilo {
namespace {

using testing::FixedSeedRandom;
using testing::NameOf;
using testing::ScriptedRandom;
using testing::ValueDrawing;

// Cell k lands at index k - 1, the same order as SolvedBoard(), so the two arrays can be compared
// directly.
std::array<std::string, kCellCount> BoardOf(const Form& form) {
    std::array<std::string, kCellCount> cells;
    for (int k = 1; k <= kCellCount; ++k)
        cells[static_cast<std::size_t>(k - 1)] = form.LabelText(CellLabel(k));
    return cells;
}

// Walks every control id, not just the labels, so a stray change to a line, the picture or a
// hidden banner row is caught too. The checks are EXPECT, so one call reports every difference,
// and the context says which event caused it.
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
    // A point over no control gives an empty optional, and the click is then dropped.
    if (const auto control = ControlAt(form, point, testing::GridTextMeasure()))
        events.Click(*control);
}

// Works only for controls that have a place in the layout: LayoutOf returns null for Timer1, and
// the result is dereferenced unchecked.
TwipPoint CentreOf(ControlId id) {
    const TwipRect& rect = LayoutOf(id)->rect;
    return {rect.left + rect.width / 2, rect.top + rect.height / 2};
}

// The blank starts in cell 16. Cell 11 is neither beside nor above it, so its click leaves the
// board solved. Cell 12 sits directly above cell 16, so its tile drops down and leaves cell 12
// blank.
TEST(FormEvents, ACellsClickMovesItsTile) {
    Form form;
    FixedSeedRandom random(1);
    FormEvents events(form, random);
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
    // The seed is fixed, so this deal comes out the same on each run and the inequality cannot
    // fail by chance.
    EXPECT_NE(BoardOf(form), testing::SolvedBoard());
}

TEST(FormEvents, ClicksOnOtherControlsChangeNothing) {
    std::vector<ControlId> others;
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        // Leans on the order of the enum: ids up to Label16 are skipped as cells, and Image1
        // because it deals. What remains includes controls a pointer cannot hit, such as Timer1
        // and the lines.
        if (id > ControlId::Label16 && id != ControlId::Image1)
            others.push_back(id);
    }
    Form form;
    FixedSeedRandom random(2);
    FormEvents events(form, random);
    // Dealing first gives a shuffled board and a running timer, so a click that wrongly moved a
    // tile, dealt again or stopped the clock would show up as a difference.
    events.Click(ControlId::Image1);
    for (const ControlId id : others) {
        // A fresh copy for each control keeps one failure from being reported again for the
        // controls after it.
        const Form before = form;
        events.Click(id);
        ExpectSameForm(form, before, "click on " + NameOf(id));
    }
}

TEST(FormEvents, TicksOnlyWhileTheTimerIsOn) {
    Form form;
    FixedSeedRandom random(3);
    FormEvents events(form, random);
    // Form is copied by value, so this snapshot stays as it was while events go on changing the
    // original.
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
    // The deal leaves 15 in cell 11, 11 in cell 12 and 12 in cell 15, with cell 16 blank. Clicking
    // 15 moves tile 12 to cell 16, 11 moves tile 15 down to cell 15, 12 moves tile 11 left to cell
    // 11, and 16 moves tile 12 up to cell 12.
    for (const int k : {15, 11, 12, 16})
        ClickAt(events, form, CentreOf(CellLabel(k)));
    EXPECT_EQ(BoardOf(form), testing::SolvedBoard());
    EXPECT_FALSE(form.IsVisible(ControlId::Label17)) << "completion waits for the tick";

    events.Timer();
    EXPECT_EQ(form.LabelText(ControlId::lbls), "2");
    EXPECT_FALSE(form.TimerOn());
    for (const ControlId row : kBannerRows)
        EXPECT_TRUE(form.IsVisible(row)) << NameOf(row);

    // The clicks must go through ClickAt: the banner now lies over the cells and takes them. Sent
    // straight to the cells, clicks on 12 or 15 would slide a tile into the blank at 16.
    const Form completed = form;
    for (int k = 1; k <= kCellCount; ++k)
        ClickAt(events, form, CentreOf(CellLabel(k)));
    ExpectSameForm(form, completed, "clicks on the banner");
}

TEST(FormEvents, ADealThatComesOutSolvedIsReportedAtTheFirstTick) {
    Form form;
    std::vector<float> values;
    // Drawing 1 to 15 in order puts each tile in its own cell. The deal itself announces nothing;
    // the first tick both counts the second and shows the banner.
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

// Long random runs of clicks anywhere, deals and ticks: the board always holds each tile once
// and one blank.
TEST(FormEvents, RandomEventsKeepEveryTileOnceAndOneBlank) {
    Form form;
    FixedSeedRandom random(11);
    FormEvents events(form, random);
    // The events come from their own engine, separate from the one the deals draw on. Both seeds
    // are fixed, so a failing event number can be reached again with the same standard library.
    std::mt19937 engine(5);
    // Of the ten kinds, 0 deals, 1 ticks, 2 to 5 click a control by id and 6 to 9 click a point.
    // Clicks by id also reach controls that are hidden or covered.
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<std::size_t> control(0, kControlCount - 1);
    // The client area is 4875 by 6000 twips, so these ranges spill over all four of its edges.
    std::uniform_int_distribution<int> x(-100, 5000);
    std::uniform_int_distribution<int> y(-100, 6100);
    // Sorting both sides compares the boards as collections, whatever the order: a lost or doubled
    // tile, or a second blank, makes them differ.
    auto sortedSolved = testing::SolvedBoard();
    std::ranges::sort(sortedSolved);

    for (int event = 0; event < 50000; ++event) {
        const int k = kind(engine);
        if (k == 0)
            events.Click(ControlId::Image1);
        else if (k == 1)
            events.Timer();
        else if (k < 6)
            events.Click(static_cast<ControlId>(control(engine)));
        else
            ClickAt(events, form, {x(engine), y(engine)});
        auto cells = BoardOf(form);
        std::ranges::sort(cells);
        // ASSERT stops at the first bad event, since every later board would probably fail as
        // well.
        ASSERT_EQ(cells, sortedSolved) << "after event " << event;
    }
}

} // namespace
} // namespace mavrilo
