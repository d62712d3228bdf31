// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "ControlId.h"

#include <array>
#include <cassert>
#include <span>
#include <string>
#include <string_view>

namespace mavrilo {

inline constexpr int kCellCount = 16;
inline constexpr int kTileCount = 15;
inline constexpr int kBoardSide = 4;

// The text of an empty cell. Only the empty text is blank; " " is not.
inline constexpr std::string_view kBlank = "";

// The label of cell k, for k = 1 to 16.
constexpr ControlId CellLabel(int k) {
    assert(k >= 1 && k <= kCellCount);
    return static_cast<ControlId>(IndexOf(ControlId::Label1) + static_cast<std::size_t>(k - 1));
}

// The text of each tile, tile 1 first. A leading space pads " 1" to " 9", so every tile text
// is two characters long.
inline constexpr std::array<std::string_view, kTileCount> kTileTexts = {
    " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10", "11", "12", "13", "14", "15",
};

// The text of tile n, for n = 1 to 15.
[[nodiscard]] std::string FormatTileText(int n);

// The cells that share an edge with cell k; no diagonals, no wrap from one row to the next.
[[nodiscard]] std::span<const int> Neighbours(int k);

} // namespace mavrilo
