// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "ClockSeededRandom.h"

#include <chrono>

namespace mavrilo {

float UnitFloatFromBits(std::uint32_t bits) {
    constexpr float kTwoToMinus24 = 1.0f / 16777216.0f;
    return static_cast<float>(bits >> 8) * kTwoToMinus24;
}

void ClockSeededRandom::SeedFromClock() {
    // Nanoseconds, so that two deals within one second still get different seeds.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    engine_.seed(seed);
}

float ClockSeededRandom::NextValue() {
    return UnitFloatFromBits(engine_());
}

} // namespace mavrilo
