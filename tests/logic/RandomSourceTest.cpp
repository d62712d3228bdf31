// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "ClockSeededRandom.h"
#include "Deal.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace mavrilo {
namespace {

// One step of float precision below 1. The test that uses it first checks the literal against
// std::nextafter.
constexpr float kLargestBelowOne = 0.99999994f;

TEST(UnitFloatFromBits, SpansZeroToJustBelowOne) {
    EXPECT_EQ(UnitFloatFromBits(0), 0.0f);
    // Dividing all 32 bits in single precision would round up to 1.0, which a source must not
    // return: scaled to 1 to 15, it would give 16.
    EXPECT_EQ(UnitFloatFromBits(0xFFFFFFFFu), std::nextafter(1.0f, 0.0f));
    EXPECT_EQ(UnitFloatFromBits(0x80000000u), 0.5f);
}

// Answers each draw with the same value, so a test can choose the exact input of a single call.
class FixedValue final : public RandomSource {
public:
    explicit FixedValue(float value) : value_(value) {}
    void SeedFromClock() override {}
    float NextValue() override { return value_; }

private:
    float value_;
};

TEST(GetRandomInteger, FloorsTheScaledValueInSinglePrecision) {
    struct Case {
        std::int32_t lower;
        std::int32_t upper;
        float r;
        std::int32_t expected;
    };
    ASSERT_EQ(kLargestBelowOne, std::nextafter(1.0f, 0.0f));
    // For 1 to 15, a value of 0.5 scales to 7.5, and adding 1 and flooring gives 8. The largest
    // value must still give 15 and not round up to 16. The last case lies just below 1/15, where 1
    // would turn into 2.
    const std::vector<Case> cases = {
        {1, 15, 0.0f, 1}, {1, 15, kLargestBelowOne, 15}, {1, 15, 0.5f, 8},
        {0, 9, 0.0f, 0},  {0, 9, kLargestBelowOne, 9},   {-5, 5, 0.0f, -5},
        {-5, 5, 0.5f, 0}, {1, 1, kLargestBelowOne, 1},   {1, 15, 1.0f / 15.0f - 1e-7f, 1},
    };
    for (const Case& c : cases) {
        FixedValue random(c.r);
        EXPECT_EQ(GetRandomInteger(random, c.lower, c.upper), c.expected)
            << c.lower << ".." << c.upper << " r=" << c.r;
    }
}

TEST(GetRandomInteger, EveryValueTheSourceCanGiveLandsInOneToFifteenEvenly) {
    // Has room for 0 and 16 on either side of the range; the two ASSERTs stop the test before a
    // number outside it is counted.
    std::array<std::uint64_t, 17> counts{};
    constexpr std::uint32_t kSteps = 1u << 24;
    for (std::uint32_t step = 0; step < kSteps; ++step) {
        // The shift puts the 24-bit step in the upper bits, so the inputs run evenly from 0 to
        // 0xFFFFFF00.
        FixedValue random(UnitFloatFromBits(step << 8));
        const std::int32_t n = GetRandomInteger(random, 1, 15);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 15);
        ++counts[static_cast<std::size_t>(n)];
    }
    // 2^24 does not divide by 15, so exactly equal counts are impossible; each may differ from
    // 1118481.07 by at most 2.
    const double expected = static_cast<double>(kSteps) / 15.0;
    for (int n = 1; n <= 15; ++n)
        EXPECT_NEAR(static_cast<double>(counts[static_cast<std::size_t>(n)]), expected, 2.0) << n;
}

TEST(ClockSeededRandom, GivesValuesBelowOneAndAFreshSequenceAtEachSeed) {
    ClockSeededRandom random;
    std::vector<std::vector<float>> sequences;
    for (int seeding = 0; seeding < 3; ++seeding) {
        random.SeedFromClock();
        std::vector<float> values;
        for (int i = 0; i < 8; ++i) {
            const float r = random.NextValue();
            ASSERT_GE(r, 0.0f);
            ASSERT_LT(r, 1.0f);
            values.push_back(r);
        }
        sequences.push_back(values);
    }
    // Whole sequences of eight are compared, so one value in common does no harm. The seedings
    // follow each other at once and must still differ.
    EXPECT_NE(sequences[0], sequences[1]);
    EXPECT_NE(sequences[1], sequences[2]);
}

} // namespace
} // namespace mavrilo
