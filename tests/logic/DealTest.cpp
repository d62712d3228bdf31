// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "Deal.h"
#include "Banner.h"
#include "ClockSeededRandom.h"
#include "RecordingControls.h"
#include "ScriptedRandom.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

namespace mavrilo {
namespace {

using testing::FixedSeedRandom;
using testing::RecordingControls;
using testing::ScriptedRandom;
using testing::ValueDrawing;

// Turns tile numbers into the random values that make a draw come out as those numbers, so a test
// can script a deal by its tiles.
std::vector<float> Draws(std::initializer_list<int> numbers) {
    std::vector<float> values;
    for (const int n : numbers)
        values.push_back(ValueDrawing(n));
    return values;
}

std::vector<std::string> TileTexts(std::initializer_list<int> numbers) {
    std::vector<std::string> texts;
    for (const int n : numbers)
        texts.push_back(FormatTileText(n));
    return texts;
}

// Leaves out cell 16, which a deal keeps blank and the tests check separately.
std::vector<std::string> CellsOneToFifteen(const RecordingControls& controls) {
    const auto board = controls.Board();
    return {board.begin(), board.begin() + kTileCount};
}

// Five of the twenty values repeat a number already placed (3, 3, 1, 1 and 7) and are thrown away,
// which leaves fifteen. The last cell is drawn like the others rather than given the one number
// left, so it too can cost several draws.
TEST(DrawTileNumbers, RedrawsUntilEachNumberIsNew) {
    // 3, then 3 again, 1, 3 and 1 again, 2, then 4 to 14, and for the last cell 1, 7, 15.
    ScriptedRandom random(
        Draws({3, 3, 1, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1, 7, 15}));
    const TileNumbers numbers = DrawTileNumbers(random);
    EXPECT_EQ(numbers, (TileNumbers{3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(random.Used(), 20u);
}

TEST(ScriptedRandom, EndsTheTestWhenItsValuesRunOut) {
    // Any value handed out past the script would let a deal redraw for ever.
    ScriptedRandom random(Draws({3}));
    EXPECT_EQ(random.NextValue(), ValueDrawing(3));
    // The call ends the process, so GoogleTest runs it in a child process and checks the exit code
    // and the message there.
    EXPECT_EXIT(static_cast<void>(random.NextValue()), ::testing::ExitedWithCode(1),
                "ran out after 1");
}

// An order is solvable when the number of pairs standing the wrong way round is even. Exchanging
// 14 and 15 gives one such pair, and 3, 1, 2 gives two. The full reversal turns all 15 * 14 / 2 =
// 105 pairs round, which is odd.
TEST(IsSolvable, FollowsTheParityOfTheOrder) {
    EXPECT_TRUE(IsSolvable({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_FALSE(IsSolvable({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14}));
    EXPECT_TRUE(IsSolvable({3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_FALSE(IsSolvable({15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

// Exchanging two adjacent tiles changes the count of reversed pairs by exactly one, so a single
// exchange always makes an odd order even. An order that is already even must stay as it is, since
// the exchange would make it unsolvable.
TEST(MakeSolvable, ExchangesCells1And2OnlyForAnOddOrder) {
    TileNumbers odd{2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    MakeSolvable(odd);
    EXPECT_EQ(odd, (TileNumbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    TileNumbers even{3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    MakeSolvable(even);
    EXPECT_EQ(even, (TileNumbers{3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

TEST(DealTiles, RunsItsStepsInOrderAndWritesEveryCellThroughLabel24) {
    RecordingControls controls;
    const std::vector<float> values =
        Draws({3, 3, 1, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1, 7, 15});
    // The source writes to the same log as the controls, so seeding and draws can be placed among
    // the label changes.
    ScriptedRandom random(values, &controls.Log());

    DealTiles(controls, random);

    std::vector<std::string> expected = {
        "hide Label17",  "hide Label18",  "hide Label19",  "hide Label20",
        "hide Label21",  "hide Label22",  "timer on",      "seed",
        "set lbls '00'", "set lblm '00'", "set lblh '00'", "set Label16 ''",
    };
    // All draws come in one block before the first tile is written: the whole order must be known
    // before its parity can be judged and, if need be, mended.
    expected.insert(expected.end(), values.size(), "draw");
    const std::vector<int> dealt = {3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    for (int cell = 1; cell <= kTileCount; ++cell) {
        const int n = dealt[static_cast<std::size_t>(cell - 1)];
        // Each number passes through Label24 without padding and is read back before the cell gets
        // its padded text: for the first cell "3", then " 3".
        expected.push_back("set Label24 '" + std::to_string(n) + "'");
        expected.push_back("read Label24");
        expected.push_back("set Label" + std::to_string(cell) + " '" + FormatTileText(n) + "'");
    }
    EXPECT_EQ(controls.Log(), expected);
}

// Label24 keeps the number written last, so it ends with the tile of cell 15. In the reversed case
// the exchange gives 14, 15 at the front and leaves 1 at the end. The last case has 6 + 2 = 8
// reversed pairs, so nothing is exchanged.
TEST(DealTiles, TurnsAnOddOrderIntoTheEvenOneBeforeWriting) {
    struct Case {
        const char* name;
        std::vector<float> values;
        std::vector<std::string> cells;
        std::string label24;
    };
    const std::vector<Case> cases = {
        {"OneExchangeFromSolved", Draws({2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}),
         TileTexts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}), "15"},
        {"Reversed", Draws({15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}),
         TileTexts({14, 15, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}), "1"},
        {"EvenStaysAsDrawn", Draws({7, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 14, 15, 13}),
         TileTexts({7, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 14, 15, 13}), "13"},
    };
    for (const Case& c : cases) {
        RecordingControls controls;
        ScriptedRandom random(c.values);
        DealTiles(controls, random);
        EXPECT_EQ(CellsOneToFifteen(controls), c.cells) << c.name;
        EXPECT_EQ(controls.LabelText(ControlId::Label16), "") << c.name;
        EXPECT_EQ(controls.LabelText(ControlId::Label24), c.label24) << c.name;
    }
}

TEST(DealTiles, StartsAFreshGameFromAnyState) {
    RecordingControls controls;
    // Completed: banner shown, clock frozen, timer off.
    for (const ControlId row : kBannerRows)
        controls.SetLabelVisible(row, true);
    controls.SetLabelText(ControlId::lblh, "2");
    controls.SetLabelText(ControlId::lblm, "41");
    controls.SetLabelText(ControlId::lbls, "7");
    ClockSeededRandom random;

    // The same controls and source serve both deals, so the second shows that nothing left over
    // from the first gets in the way.
    for (int deal = 0; deal < 2; ++deal) { // the second deal finds the clock running
        DealTiles(controls, random);
        for (const ControlId row : kBannerRows)
            EXPECT_FALSE(controls.IsVisible(row));
        EXPECT_TRUE(controls.TimerOn());
        EXPECT_EQ(controls.LabelText(ControlId::lblh), "00");
        EXPECT_EQ(controls.LabelText(ControlId::lblm), "00");
        EXPECT_EQ(controls.LabelText(ControlId::lbls), "00");
        // Moves the clock off zero, or the next round could not tell a clock that was reset from
        // one left alone.
        controls.SetLabelText(ControlId::lbls, "5");
    }
}

// Many deals from the game's kind of generator: each is a solvable order of all fifteen tiles,
// and every tile is as likely in every cell. The seed is fixed so that a failure can be rerun.
TEST(DealTiles, RealDealsAreSolvablePermutationsSpreadEvenly) {
    constexpr int kDeals = 100000;
    constexpr unsigned kSeed = 20260;
    SCOPED_TRACE(::testing::Message() << "random seed " << kSeed);
    RecordingControls controls;
    // A log of a hundred thousand deals would only take up memory.
    controls.StopLogging();
    FixedSeedRandom random(kSeed);
    // Indexed by cell from zero and by tile number from one, so column 0 stays empty and the sums
    // below skip it.
    std::array<std::array<int, kTileCount + 1>, kTileCount> counts{};
    const std::vector<std::string> allTiles =
        TileTexts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});

    for (int deal = 0; deal < kDeals; ++deal) {
        DealTiles(controls, random);
        ASSERT_EQ(controls.LabelText(ControlId::Label16), "");
        std::vector<std::string> cells = CellsOneToFifteen(controls);
        TileNumbers numbers{};
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // std::stoi skips leading spaces, so " 3" is read as 3.
            numbers[i] = static_cast<std::int16_t>(std::stoi(cells[i]));
            ++counts[i][static_cast<std::size_t>(numbers[i])];
        }
        ASSERT_TRUE(IsSolvable(numbers)) << "deal " << deal;
        // This must come from numbers, because the cells are sorted just below and lose their
        // places.
        ASSERT_EQ(controls.LabelText(ControlId::Label24), std::to_string(numbers[14]));
        // Once both lists are sorted, they are equal only if every tile appears exactly once; a
        // repeated tile would push out another.
        std::ranges::sort(cells);
        ASSERT_EQ(cells,
                  [&] {
                      auto sorted = allTiles;
                      std::ranges::sort(sorted);
                      return sorted;
                  }())
            << "deal " << deal;
    }

    // Chi-square over 15 cells of 15 tiles: 210 degrees of freedom, so a mean of 210 and a
    // spread of about 20. Ten spreads above the mean never happens by chance.
    const double expected = static_cast<double>(kDeals) / kTileCount;
    double chiSquare = 0.0;
    for (const auto& cell : counts) {
        for (int n = 1; n <= kTileCount; ++n) {
            // The square makes too many and too few count alike. A count of 6700 is 33.3 off and
            // adds 1111 / 6666.7, about 0.17.
            const double d = cell[static_cast<std::size_t>(n)] - expected;
            chiSquare += d * d / expected;
        }
    }
    EXPECT_LT(chiSquare, 415.0);
}

} // namespace
} // namespace mavrilo
