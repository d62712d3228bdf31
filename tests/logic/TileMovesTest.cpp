// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "TileMoves.h"
#include "RecordingControls.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

namespace mavrilo {
namespace {

using testing::RecordingControls;
using testing::SolvedBoard;
using Board = std::array<std::string, kCellCount>;

// The solved board with the blank moved to `blank` by swapping it with the tile there.
Board BlankAt(int blank) {
    Board cells = SolvedBoard();
    // Cells are numbered from 1 and the array from 0, hence the - 1; index 15 is cell 16, where
    // the solved board has its blank. BlankAt(6) puts "" in cell 6 and "6" in cell 16, while
    // BlankAt(16) stays solved.
    std::swap(cells[static_cast<std::size_t>(blank - 1)], cells[15]);
    return cells;
}

// Takes the board by value, so the caller's copy survives for comparison.
Board Swapped(Board cells, int a, int b) {
    std::swap(cells[static_cast<std::size_t>(a - 1)], cells[static_cast<std::size_t>(b - 1)]);
    return cells;
}

// Both cells are numbered 1 to 16. The name also becomes the test's name, so it must be unique and
// hold only letters, digits or underscores.
struct MoveCase {
    const char* name;
    int blank;
    int clicked;
    bool moves;
};

void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.name << " (blank in " << c.blank << ", click on " << c.clicked
         << (c.moves ? ", moves)" : ", stays)");
}

class MoveTileCases : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveTileCases, SlidesOnlyATileBesideTheBlank) {
    const MoveCase& c = GetParam();
    RecordingControls controls;
    const Board before = BlankAt(c.blank);
    controls.SetBoard(before);

    const int into = MoveTile(controls, c.clicked);

    // Compares the whole board, so a change to a third cell fails too. With the blank in 16 and a
    // click on 12, cells 12 and 16 trade texts and MoveTile returns 16; a refused click returns 0,
    // which is no cell's number.
    EXPECT_EQ(controls.Board(), c.moves ? Swapped(before, c.blank, c.clicked) : before);
    EXPECT_EQ(into, c.moves ? c.blank : 0) << "the cell the tile moved into";
}

// Rows are four cells wide, so numbers that differ by 1 need not be neighbours: 4 ends the first
// row and 5 starts the second. Those pairs guard against a test on the difference alone.
INSTANTIATE_TEST_SUITE_P(
    Board, MoveTileCases,
    ::testing::Values(MoveCase{"TileAboveBlankMovesDown", 16, 12, true},
                      MoveCase{"TileLeftOfBlankMovesRight", 16, 15, true},
                      MoveCase{"InnerTileWithoutBlankNeighbour", 16, 11, false},
                      MoveCase{"BlankCellItself", 16, 16, false},
                      MoveCase{"DiagonalTile", 6, 1, false},
                      MoveCase{"NoWrapFromRowEndToNextRowStart", 5, 4, false},
                      MoveCase{"NoWrapFromRowStartToPreviousRowEnd", 4, 5, false},
                      MoveCase{"NoWrapBetweenCells8And9", 9, 8, false},
                      MoveCase{"NoWrapBetweenCells12And13", 12, 13, false},
                      MoveCase{"TileBelowBlankMovesUp", 6, 10, true},
                      MoveCase{"TileRightOfBlankMovesLeft", 6, 7, true},
                      MoveCase{"FarTileInSameRow", 5, 7, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoveTile, MovingBackRestoresTheSolvedBoard) {
    RecordingControls controls;
    MoveTile(controls, 12);
    EXPECT_EQ(controls.LabelText(ControlId::Label16), "12");
    EXPECT_EQ(controls.LabelText(ControlId::Label12), "");
    // The tile now sits in cell 16 and the blank in 12, so clicking the tile's new cell slides it
    // back.
    MoveTile(controls, 16);
    EXPECT_EQ(controls.Board(), SolvedBoard());
}

// With the copy first, the tile is for a moment in two cells but never in none.
TEST(MoveTile, CopiesTheTileBeforeBlankingTheClickedCell) {
    RecordingControls controls;
    controls.Log().clear();
    MoveTile(controls, 15);
    const auto& log = controls.Log();
    const auto copy = std::ranges::find(log, "set Label16 '15'");
    const auto blank = std::ranges::find(log, "set Label15 ''");
    // Both entries must be found before their positions are compared, since a missing one gives
    // end(), which says nothing about order.
    ASSERT_NE(copy, log.end());
    ASSERT_NE(blank, log.end());
    EXPECT_LT(copy, blank);
    EXPECT_EQ(std::ranges::count_if(log, [](const std::string& e) { return e.starts_with("set"); }),
              2);
}

TEST(MoveTile, SecondClickOnTheSameCellFindsItBlankAndDoesNothing) {
    RecordingControls controls;
    MoveTile(controls, 15);
    const Board afterFirst = controls.Board();
    MoveTile(controls, 15);
    EXPECT_EQ(controls.Board(), afterFirst);
}

TEST(MoveTile, TouchesNothingButCells) {
    RecordingControls controls;
    controls.Log().clear();
    MoveTile(controls, 12);
    for (const std::string& entry : controls.Log()) {
        EXPECT_TRUE(entry.starts_with("read Label") || entry.starts_with("set Label")) << entry;
        // Label24 begins with the same prefix that the check above accepts, so it has to be ruled
        // out by name.
        EXPECT_EQ(entry.find("Label24"), std::string::npos) << entry;
    }
}

TEST(MoveTile, RandomClicksKeepOneBlankAndEveryTileOnce) {
    RecordingControls controls;
    controls.StopLogging();
    // A fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 engine(7);
    std::uniform_int_distribution<int> cell(1, kCellCount);
    Board sortedSolved = SolvedBoard();
    std::ranges::sort(sortedSolved);
    for (int click = 0; click < 20000; ++click) {
        MoveTile(controls, cell(engine));
        Board now = controls.Board();
        // Sorting drops the positions and leaves only which texts are present, so a lost tile, a
        // doubled tile or a second blank differs from the sorted solved board, whatever moves were
        // made.
        std::ranges::sort(now);
        ASSERT_EQ(now, sortedSolved) << "after click " << click;
    }
}

} // namespace
} // namespace mavrilo
