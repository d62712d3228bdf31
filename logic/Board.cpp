// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "Board.h"

#include <cassert>
#include <string>

namespace mavrilo {

namespace {

// Works out at compile time which cells touch each cell of the square board, and serves those sets
// and the tile texts by number. Entry 0 of the table stays empty, so that a cell's own number is
// its index. Both lookups check their range by assert alone, so callers must pass a valid number.
struct NeighbourSet {
    std::array<int, 4> cells{};
    std::size_t count = 0;
};

using NeighbourTable = std::array<NeighbourSet, kCellCount + 1>;

constexpr NeighbourTable BuildNeighbourTable() {
    NeighbourTable table{};
    for (int k = 1; k <= kCellCount; ++k) {
        // Cell 7 gives row 1 and column 2, so its set becomes 3, 6, 8, 11.
        const int row = (k - 1) / kBoardSide;
        const int column = (k - 1) % kBoardSide;
        auto& set = table[static_cast<std::size_t>(k)];
        const auto add = [&set](int cell) {
            set.cells[set.count++] = cell;
        };
        if (row > 0)
            add(k - kBoardSide);
        if (column > 0)
            add(k - 1);
        if (column < kBoardSide - 1)
            add(k + 1);
        if (row < kBoardSide - 1)
            add(k + kBoardSide);
    }
    return table;
}

constexpr NeighbourTable kNeighbourTable = BuildNeighbourTable();

} // namespace

std::string FormatTileText(int n) {
    assert(n >= 1 && n <= kTileCount);
    return std::string(kTileTexts[static_cast<std::size_t>(n - 1)]);
}

std::span<const int> Neighbours(int k) {
    assert(k >= 1 && k <= kCellCount);
    const auto& set = kNeighbourTable[static_cast<std::size_t>(k)];
    // Spans only the filled entries, two for a corner; the table is static, so the view stays
    // valid.
    return {set.cells.data(), set.count};
}

} // namespace mavrilo
