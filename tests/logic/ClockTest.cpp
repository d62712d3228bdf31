// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "Clock.h"
#include "Banner.h"
#include "RecordingControls.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace mavrilo {
namespace {

using testing::RecordingControls;
using testing::SolvedBoard;

// Runs the clock rules and the solved check against RecordingControls, which holds label texts,
// row visibility and the timer, and logs reads and changes. The first two tests pin the text
// steps; the TickClock tests set a reading, tick, then compare the labels, the timer or the log. A
// tick moves the clock first and looks at the board afterwards, so tests about the clock alone
// start from Running(), whose board is unsolved. Tests that compare the log clear it after their
// setup, because setup writes to it too.
TEST(AdvanceClockText, AddsOneWithoutLeadingZeros) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"00", "1"}, {"1", "2"}, {"9", "10"}, {"58", "59"}, {"59", "60"}, {"99", "100"},
    };
    for (const auto& [before, after] : cases)
        EXPECT_EQ(AdvanceClockText(before), after) << before;
}

TEST(ClockTexts, AreTheTextsTheClockAdvancesThroughFromZero) {
    // The expected text is carried forward by AdvanceClockText itself, so the list must start at
    // kClockZero and hold each next step without a gap: "00", "1", "2" and on.
    std::string text(kClockZero);
    for (const std::string_view listed : kClockTexts) {
        EXPECT_EQ(listed, text);
        text = AdvanceClockText(text);
    }
    // Sixty entries ending in "59" give one text for each value of a field that wraps; "60" must
    // not be among them, though AdvanceClockText("59") gives it.
    EXPECT_EQ(kSecondsOrMinutesTexts.size(), 60U);
    EXPECT_EQ(kSecondsOrMinutesTexts.back(), "59");
}

// Holds the fields as texts, not numbers, because the exact spelling matters: "00" appears only at
// the start and after a wrap, and "1" is never written "01".
struct ClockReading {
    std::string hours;
    std::string minutes;
    std::string seconds;
    friend bool operator==(const ClockReading&, const ClockReading&) = default;
};

// GoogleTest finds this by argument-dependent lookup and prints failures as "00":"1":"59", with
// each field quoted so that a stray space shows.
void PrintTo(const ClockReading& c, std::ostream* out) {
    *out << '"' << c.hours << "\":\"" << c.minutes << "\":\"" << c.seconds << '"';
}

void SetClock(RecordingControls& controls, const ClockReading& reading) {
    controls.SetLabelText(ControlId::lblh, reading.hours);
    controls.SetLabelText(ControlId::lblm, reading.minutes);
    controls.SetLabelText(ControlId::lbls, reading.seconds);
}

ClockReading ReadClock(const RecordingControls& controls) {
    return {controls.LabelText(ControlId::lblh), controls.LabelText(ControlId::lblm),
            controls.LabelText(ControlId::lbls)};
}

// A board that is not solved, so that ticks only move the clock.
RecordingControls Running() {
    RecordingControls controls;
    auto cells = SolvedBoard();
    // Indexes count from 0, so this trades the tiles of cells 14 and 15 and leaves the blank in
    // cell 16.
    std::swap(cells[13], cells[14]);
    controls.SetBoard(cells);
    controls.SetTimerOn(true);
    return controls;
}

// The log without its reads: what the rules changed, in order.
std::vector<std::string> Changes(RecordingControls& controls) {
    std::vector<std::string> changes;
    std::ranges::copy_if(controls.Log(), std::back_inserter(changes),
                         [](const std::string& e) { return !e.starts_with("read"); });
    return changes;
}

TEST(TickClock, AdvancesOneSecondAndRollsOver) {
    // The hours count on without a limit: neither a day nor sixty hours wraps them.
    const std::vector<std::pair<ClockReading, ClockReading>> cases = {
        {{"00", "00", "00"}, {"00", "00", "1"}},  {{"00", "00", "9"}, {"00", "00", "10"}},
        {{"00", "00", "58"}, {"00", "00", "59"}}, {{"00", "00", "59"}, {"00", "1", "00"}},
        {{"00", "1", "59"}, {"00", "2", "00"}},   {{"00", "59", "59"}, {"1", "00", "00"}},
        {{"9", "59", "59"}, {"10", "00", "00"}},  {{"99", "59", "59"}, {"100", "00", "00"}},
        {{"23", "59", "59"}, {"24", "00", "00"}}, {{"59", "59", "59"}, {"60", "00", "00"}},
        {{"3", "59", "58"}, {"3", "59", "59"}},   {{"00", "58", "59"}, {"00", "59", "00"}},
    };
    // Each case gets fresh controls, so a wrong carry in one cannot reach the next. In {"00",
    // "59", "59"} the seconds wrap and carry into the minutes, which wrap in turn and carry into
    // the hours, giving {"1", "00", "00"}.
    for (const auto& [before, after] : cases) {
        RecordingControls controls = Running();
        SetClock(controls, before);
        TickClock(controls);
        EXPECT_EQ(ReadClock(controls), after) << ::testing::PrintToString(before);
        EXPECT_TRUE(controls.TimerOn());
    }
}

// Pins the order of the writes, which the final reading cannot show. Were the seconds zeroed
// first, 00:00:59 would pass through 00:00:00 on its way to 00:1:00.
TEST(TickClock, AdvancesTheLargerUnitBeforeTheWrappingOneGoesBackToZero) {
    const std::vector<std::pair<ClockReading, std::vector<std::string>>> cases = {
        {{"00", "00", "58"}, {"set lbls '59'"}},
        {{"00", "00", "59"}, {"set lblm '1'", "set lbls '00'"}},
        {{"00", "59", "59"}, {"set lblh '1'", "set lblm '00'", "set lbls '00'"}},
    };
    for (const auto& [before, changes] : cases) {
        RecordingControls controls = Running();
        SetClock(controls, before);
        controls.Log().clear();
        TickClock(controls);
        EXPECT_EQ(Changes(controls), changes) << ::testing::PrintToString(before);
    }
}

TEST(TickClock, CountsTicksFromZero) {
    RecordingControls controls = Running();
    // 3661 ticks are 3600 + 60 + 1 seconds, so each of the three fields ends at "1" after both
    // kinds of carry.
    for (int tick = 1; tick <= 3661; ++tick)
        TickClock(controls);
    EXPECT_EQ(ReadClock(controls), (ClockReading{"1", "1", "1"}));
}

TEST(TickClock, ShowsOnlyTheSecondsAndMinutesTextsInTheirFields) {
    RecordingControls controls = Running();
    controls.StopLogging();
    // The reading is compared before the tick, so pass 0 sees the untouched zero clock. At tick
    // 3725 the indexes are 5 for seconds, 62 % 60 = 2 for minutes and 1 for hours.
    for (std::size_t tick = 0; tick < 2 * 3600; ++tick) {
        const ClockReading reading = ReadClock(controls);
        ASSERT_EQ(reading.seconds, kSecondsOrMinutesTexts[tick % 60]) << tick;
        ASSERT_EQ(reading.minutes, kSecondsOrMinutesTexts[tick / 60 % 60]) << tick;
        ASSERT_EQ(reading.hours, kClockTexts[tick / 3600]) << tick;
        TickClock(controls);
    }
}

// These controls start with the solved board, so a single tick has to do everything: write the new
// second, show the six rows from Label17 to Label22, and only then turn the timer off. The reading
// therefore includes the second in which the game ended.
TEST(TickClock, OnASolvedBoardAdvancesThenShowsTheBannerInOrderThenStops) {
    RecordingControls controls;
    controls.SetTimerOn(true);
    SetClock(controls, {"00", "2", "14"});
    controls.Log().clear();

    EXPECT_TRUE(TickClock(controls)) << "the tick ended the game";

    EXPECT_EQ(ReadClock(controls), (ClockReading{"00", "2", "15"}));
    EXPECT_FALSE(controls.TimerOn());
    EXPECT_EQ(
        Changes(controls),
        (std::vector<std::string>{"set lbls '15'", "show Label17", "show Label18", "show Label19",
                                  "show Label20", "show Label21", "show Label22", "timer off"}));
}

// Only the board as it stands at the tick counts. The solved state in between leaves no trace, so
// the tick returns false, keeps the timer on and shows no banner row.
TEST(TickClock, ABoardSolvedAndChangedAgainBeforeTheTickIsNotReported) {
    RecordingControls controls = Running();
    controls.SetBoard(SolvedBoard());
    auto cells = SolvedBoard();
    std::swap(cells[11], cells[15]); // the 12 slid down again
    controls.SetBoard(cells);

    EXPECT_FALSE(TickClock(controls));

    EXPECT_TRUE(controls.TimerOn());
    for (const ControlId row : kBannerRows)
        EXPECT_FALSE(controls.IsVisible(row));
}

TEST(IsSolved, ComparesTextsExactly) {
    struct Case {
        const char* name;
        int cell;
        std::string text;
    };
    // Each case overwrites one cell of an otherwise solved board, so a comparison that trimmed
    // spaces or parsed numbers would wrongly accept "7 " or "09".
    const std::vector<Case> cases = {
        {"DigitWithoutItsSpace", 7, "7"},    {"TrailingSpace", 7, "7 "},
        {"TwoSpacesBefore", 3, "  3"},       {"LeadingZero", 9, "09"},
        {"BlankInsteadOfTile", 15, ""},      {"SingleSpaceIsNotBlankOrTile", 1, " "},
        {"TilesOf14And15Swapped", 14, "15"},
    };
    RecordingControls solved;
    // Without this check the loop below would also pass if IsSolved refused every board.
    EXPECT_TRUE(IsSolved(solved));
    for (const Case& c : cases) {
        RecordingControls controls;
        controls.SetLabelText(CellLabel(c.cell), c.text);
        EXPECT_FALSE(IsSolved(controls)) << c.name;
    }
}

// Cells 1 to 15 decide the result alone: once each holds its own tile, cell 16 is the only place
// left for the blank.
TEST(IsSolved, NeverReadsCell16) {
    RecordingControls controls;
    controls.Log().clear();
    EXPECT_TRUE(IsSolved(controls));
    EXPECT_EQ(std::ranges::count(controls.Log(), "read Label16"), 0);
}

} // namespace
} // namespace mavrilo
