// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "RandomSource.h"

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace mavrilo::testing {

// Hands out a fixed list of values; running past its end ends the test, as a failure.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> values, std::vector<std::string>* log = nullptr)
        : values_(std::move(values)), log_(log) {}

    void SeedFromClock() override;
    [[nodiscard]] float NextValue() override;

    [[nodiscard]] std::size_t Used() const { return next_; }

private:
    std::vector<float> values_;
    std::vector<std::string>* log_;
    std::size_t next_ = 0;
};

// The middle of the fifteenth of [0, 1) that GetRandomInteger(1, 15) turns into n.
[[nodiscard]] float ValueDrawing(int n);

// Reproducible uniform values, whatever the clock says.
class FixedSeedRandom final : public RandomSource {
public:
    explicit FixedSeedRandom(unsigned seed) : engine_(seed) {}
    void SeedFromClock() override {}
    [[nodiscard]] float NextValue() override;

private:
    std::mt19937 engine_;
};

} // namespace mavrilo::testing
