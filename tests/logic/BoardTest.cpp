// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "Board.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace mavrilo {
namespace {

// The width of the text matters beyond its looks: the solved check compares label texts exactly,
// so tile 7 must be " 7" with its space.
TEST(FormatTileText, PadsOneDigitNumbersToTwoCharacters) {
    const std::map<int, std::string> expected = {
        {1, " 1"},  {2, " 2"},  {3, " 3"},  {4, " 4"},  {5, " 5"},
        {6, " 6"},  {7, " 7"},  {8, " 8"},  {9, " 9"},  {10, "10"},
        {11, "11"}, {12, "12"}, {13, "13"}, {14, "14"}, {15, "15"},
    };
    for (const auto& [n, text] : expected)
        EXPECT_EQ(FormatTileText(n), text) << "tile " << n;
}

TEST(CellLabel, NamesCellsInReadingOrder) {
    EXPECT_EQ(CellLabel(1), ControlId::Label1);
    EXPECT_EQ(CellLabel(7), ControlId::Label7);
    EXPECT_EQ(CellLabel(16), ControlId::Label16);
}

// Evaluated while compiling, so the build itself fails if CellLabel can no longer be used in a
// constant expression.
static_assert(CellLabel(kCellCount) == ControlId::Label16, "CellLabel serves constant expressions");

#ifndef NDEBUG
// Only builds with assertions (the sanitizer build) have the guards. Each death must come from
// the function's own guard, not from the standard library's checked indexing behind it.
TEST(CellGuards, StopAtACellOutsideOneToSixteen) {
    // These are the values just outside the valid range at both ends, 0 and 17, and a negative
    // one.
    for (const int k : {-1, 0, kCellCount + 1}) {
        EXPECT_DEATH(static_cast<void>(CellLabel(k)), "CellLabel.*Assertion") << "cell " << k;
        EXPECT_DEATH(static_cast<void>(Neighbours(k)), "Neighbours.*Assertion") << "cell " << k;
    }
}

TEST(CellGuards, StopAtATileOutsideOneToFifteen) {
    for (const int n : {-1, 0, kTileCount + 1})
        EXPECT_DEATH(static_cast<void>(FormatTileText(n)), "FormatTileText.*Assertion")
            << "tile " << n;
}
#endif

TEST(Neighbours, ShareAnEdgeWithoutDiagonalsOrWrapping) {
    // The board is four cells wide, so numbers that follow each other are not always neighbours: 4
    // ends the first row and 5 starts the second, and neither lists the other.
    const std::map<int, std::set<int>> expected = {
        {1, {2, 5}},      {2, {1, 3, 6}},       {3, {2, 4, 7}},        {4, {3, 8}},
        {5, {1, 6, 9}},   {6, {2, 5, 7, 10}},   {7, {3, 6, 8, 11}},    {8, {4, 7, 12}},
        {9, {5, 10, 13}}, {10, {6, 9, 11, 14}}, {11, {7, 10, 12, 15}}, {12, {8, 11, 16}},
        {13, {9, 14}},    {14, {10, 13, 15}},   {15, {11, 14, 16}},    {16, {12, 15}},
    };
    for (const auto& [cell, cells] : expected) {
        const auto found = Neighbours(cell);
        EXPECT_EQ(std::set<int>(found.begin(), found.end()), cells) << "cell " << cell;
        // The set above swallows repeats, so only the size of the raw list can show that a cell
        // was listed twice.
        EXPECT_EQ(found.size(), cells.size()) << "cell " << cell << " lists a neighbour twice";
    }
}

TEST(Neighbours, AreSymmetric) {
    for (int k = 1; k <= kCellCount; ++k) {
        for (const int j : Neighbours(k)) {
            const auto back = Neighbours(j);
            // If 2 lists 6, then 6 must list 2, or a move would be possible in one direction only.
            EXPECT_NE(std::ranges::find(back, k), back.end()) << k << " and " << j;
        }
    }
}

} // namespace
} // namespace mavrilo
