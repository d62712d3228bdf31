// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "Clock.h"

#include "Banner.h"
#include "Board.h"

#include <charconv>
#include <cstdint>

namespace mavrilo {

namespace {

// Matched as text, which works because AdvanceClockText writes 59 with no padding.
constexpr std::string_view kLastSecondOrMinute = "59";

bool WrapsOnThisTick(const ControlOperations& controls, ControlId field) {
    return controls.LabelText(field) == kLastSecondOrMinute;
}

void Advance(ControlOperations& controls, ControlId field) {
    controls.SetLabelText(field, AdvanceClockText(controls.LabelText(field)));
}

// A field that wraps goes back to "00" only after the next larger unit has advanced.
void AdvanceClock(ControlOperations& controls) {
    if (!WrapsOnThisTick(controls, ControlId::lbls)) {
        Advance(controls, ControlId::lbls);
        return;
    }
    // Reached only when the seconds show "59". With minutes at "59" too, "00:59:59" becomes
    // "1:00:00"; otherwise "00:1:59" becomes "00:2:00". Hours have no wrap and keep counting up.
    if (WrapsOnThisTick(controls, ControlId::lblm)) {
        Advance(controls, ControlId::lblh);
        controls.SetLabelText(ControlId::lblm, kClockZero);
    } else {
        Advance(controls, ControlId::lblm);
    }
    controls.SetLabelText(ControlId::lbls, kClockZero);
}

} // namespace

std::string AdvanceClockText(std::string_view text) {
    std::uint64_t value = 0;
    // Leading zeros parse as usual, so "00" is 0. Text that doesn't start with a digit leaves
    // value at 0 and so gives "1".
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::to_string(value + 1);
}

std::string ClockText(const ControlOperations& controls) {
    std::string text;
    for (const ControlId field : kClockControls)
        text += controls.LabelText(field);
    return text;
}

bool IsSolved(const ControlOperations& controls) {
    // Cell 16 is not read; the first mismatch settles the answer.
    for (int k = 1; k <= kTileCount; ++k) {
        if (controls.LabelText(CellLabel(k)) != FormatTileText(k))
            return false;
    }
    return true;
}

bool TickClock(ControlOperations& controls) {
    // Advancing comes before the check, so the second in which the board is found solved is
    // counted in the final time.
    AdvanceClock(controls);
    if (!IsSolved(controls))
        return false;
    for (const ControlId row : kBannerRows)
        controls.SetLabelVisible(row, true);
    controls.SetTimerOn(false);
    return true;
}

} // namespace mavrilo
