// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "ControlOperations.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace mavrilo {

// Zero is always shown as two digits; every other value without leading zeros.
inline constexpr std::string_view kClockZero = "00";

namespace clock_texts {

inline constexpr std::size_t kCount = 100;

// "00" to "99", two characters each: the clock texts below are views into it.
constexpr std::array<char, 2 * kCount> DigitPairs() {
    std::array<char, 2 * kCount> digits{};
    for (std::size_t n = 0; n < kCount; ++n) {
        digits[2 * n] = static_cast<char>('0' + n / 10);
        digits[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
    return digits;
}
inline constexpr std::array<char, 2 * kCount> kDigitPairs = DigitPairs();

constexpr std::array<std::string_view, kCount> Texts() {
    std::array<std::string_view, kCount> texts{};
    texts[0] = kClockZero;
    for (std::size_t n = 1; n < kCount; ++n) {
        const std::size_t leadingZero = n < 10 ? 1 : 0;
        texts[n] = {kDigitPairs.data() + 2 * n + leadingZero, 2 - leadingZero};
    }
    return texts;
}

} // namespace clock_texts

// The texts a clock field shows in turn, from zero to 99. The hours field passes 99 only after
// four days of play; seconds and minutes wrap after the first sixty.
inline constexpr std::array<std::string_view, clock_texts::kCount> kClockTexts =
    clock_texts::Texts();
inline constexpr std::span<const std::string_view> kSecondsOrMinutesTexts =
    std::span(kClockTexts).first(60);

// The clock's fields and the colons between them, left to right.
inline constexpr std::array<ControlId, 5> kClockControls = {
    ControlId::lblh, ControlId::Label28, ControlId::lblm, ControlId::Label29, ControlId::lbls,
};

// The widest time the clock shows, each field at two digits.
inline constexpr std::string_view kWidestClockText = "00:00:00";

// The time the clock shows, its fields and colons read as one text: "00:1:05".
[[nodiscard]] std::string ClockText(const ControlOperations& controls);

// The decimal text of the text's value plus one: "00" gives "1", "99" gives "100".
[[nodiscard]] std::string AdvanceClockText(std::string_view text);

// True when cells 1 to 15 hold the tile texts of 1 to 15, compared exactly.
[[nodiscard]] bool IsSolved(const ControlOperations& controls);

// One second of play: advance the clock, then end the game if the board is solved; returns
// whether it ended the game.
bool TickClock(ControlOperations& controls);

} // namespace mavrilo
