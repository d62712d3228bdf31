// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "RandomSource.h"

#include <cstdint>
#include <random>

namespace mavrilo {

// The top 24 bits of a draw, scaled to [0, 1). They fill a float's mantissa exactly, so the
// value never rounds up to 1 as std::generate_canonical<float> can.
[[nodiscard]] float UnitFloatFromBits(std::uint32_t bits);

class ClockSeededRandom final : public RandomSource {
public:
    void SeedFromClock() override;
    [[nodiscard]] float NextValue() override;

private:
    std::mt19937 engine_;
};

} // namespace mavrilo
