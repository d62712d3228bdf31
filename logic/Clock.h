// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "ControlOperations.h"

#include <string>
#include <string_view>

namespace mavrilo {

// Zero is always shown as two digits; every other value without leading zeros.
inline constexpr std::string_view kClockZero = "00";

// The decimal text of the text's value plus one: "00" gives "1", "99" gives "100".
[[nodiscard]] std::string AdvanceClockText(std::string_view text);

// True when cells 1 to 15 hold the tile texts of 1 to 15, compared exactly.
[[nodiscard]] bool IsSolved(const ControlOperations& controls);

// One second of play: advance the clock, then end the game if the board is solved.
void TickClock(ControlOperations& controls);

} // namespace mavrilo
