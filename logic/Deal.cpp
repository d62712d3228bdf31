// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "Deal.h"

#include "Banner.h"
#include "Clock.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <utility>

namespace mavrilo {

std::int32_t GetRandomInteger(RandomSource& random, std::int32_t LowerBound,
                              std::int32_t UpperBound) {
    const float r = random.NextValue();
    const float span = static_cast<float>((UpperBound - LowerBound) + 1);
    const float x = span * r + static_cast<float>(LowerBound);
    // For some spans the sum rounds up to UpperBound + 1 when r is just below 1; 1 to 15 is
    // not one of them, but no span may leave its range.
    return std::min(static_cast<std::int32_t>(std::floor(x)), UpperBound);
}

TileNumbers DrawTileNumbers(RandomSource& random) {
    TileNumbers numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto taken = std::span(numbers.data(), i);
        std::int16_t drawn = 0;
        do {
            drawn = static_cast<std::int16_t>(GetRandomInteger(random, 1, kTileCount));
        } while (std::ranges::find(taken, drawn) != taken.end());
        numbers[i] = drawn;
    }
    return numbers;
}

bool IsSolvable(const TileNumbers& numbers) {
    int inversions = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (std::size_t j = i + 1; j < numbers.size(); ++j) {
            if (numbers[i] > numbers[j])
                ++inversions;
        }
    }
    return inversions % 2 == 0;
}

void MakeSolvable(TileNumbers& numbers) {
    // One exchange flips the parity and pairs each odd order with exactly one even order, so
    // every solvable board stays equally likely.
    if (!IsSolvable(numbers))
        std::swap(numbers[0], numbers[1]);
}

void DealTiles(ControlOperations& controls, RandomSource& random) {
    for (const ControlId row : kBannerRows)
        controls.SetLabelVisible(row, false);
    controls.SetTimerOn(true);
    random.SeedFromClock();
    controls.SetLabelText(ControlId::lbls, kClockZero);
    controls.SetLabelText(ControlId::lblm, kClockZero);
    controls.SetLabelText(ControlId::lblh, kClockZero);
    controls.SetLabelText(CellLabel(kCellCount), kBlank);

    TileNumbers numbers = DrawTileNumbers(random);
    MakeSolvable(numbers);

    for (int cell = 1; cell <= kTileCount; ++cell) {
        controls.SetLabelText(ControlId::Label24,
                              std::to_string(numbers[static_cast<std::size_t>(cell - 1)]));
        const std::string digits = controls.LabelText(ControlId::Label24);
        controls.SetLabelText(CellLabel(cell), digits.size() == 1 ? " " + digits : digits);
    }
}

} // namespace mavrilo
