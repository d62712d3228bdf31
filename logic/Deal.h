// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "Board.h"
#include "ControlOperations.h"
#include "RandomSource.h"

#include <array>
#include <cstdint>

namespace mavrilo {

// The drawn number for each of cells 1 to 15, at index cell - 1.
using TileNumbers = std::array<std::int16_t, kTileCount>;

// An integer from LowerBound to UpperBound inclusive, in single precision.
[[nodiscard]] std::int32_t GetRandomInteger(RandomSource& random, std::int32_t LowerBound,
                                            std::int32_t UpperBound);

// Fifteen different numbers 1 to 15, each redrawn until it differs from those before it.
[[nodiscard]] TileNumbers DrawTileNumbers(RandomSource& random);

// With the blank in cell 16, a board can be solved exactly when its order is even.
[[nodiscard]] bool IsSolvable(const TileNumbers& numbers);

// Turns an unsolvable order into a solvable one by exchanging the tiles of cells 1 and 2.
void MakeSolvable(TileNumbers& numbers);

// A fresh game: banner hidden, clock at zero and running, tiles in a random solvable order.
void DealTiles(ControlOperations& controls, RandomSource& random);

} // namespace mavrilo
