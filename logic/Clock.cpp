// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "Clock.h"

#include "Banner.h"
#include "Board.h"

#include <charconv>
#include <cstdint>

namespace mavrilo {

namespace {

constexpr std::string_view kLastSecondOrMinute = "59";

// Carries into the next larger unit when the field stands at 59.
void AdvanceField(ControlOperations& controls, ControlId field, void (*carry)(ControlOperations&)) {
    if (controls.LabelText(field) == kLastSecondOrMinute) {
        carry(controls);
        controls.SetLabelText(field, kClockZero);
    } else {
        controls.SetLabelText(field, AdvanceClockText(controls.LabelText(field)));
    }
}

void AdvanceHours(ControlOperations& controls) {
    controls.SetLabelText(ControlId::lblh, AdvanceClockText(controls.LabelText(ControlId::lblh)));
}

void AdvanceMinutes(ControlOperations& controls) {
    AdvanceField(controls, ControlId::lblm, AdvanceHours);
}

} // namespace

std::string AdvanceClockText(std::string_view text) {
    std::uint64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::to_string(value + 1);
}

bool IsSolved(const ControlOperations& controls) {
    for (int k = 1; k <= kTileCount; ++k) {
        if (controls.LabelText(CellLabel(k)) != FormatTileText(k))
            return false;
    }
    return true;
}

void TickClock(ControlOperations& controls) {
    AdvanceField(controls, ControlId::lbls, AdvanceMinutes);
    if (IsSolved(controls)) {
        for (const ControlId row : kBannerRows)
            controls.SetLabelVisible(row, true);
        controls.SetTimerOn(false);
    }
}

} // namespace mavrilo
