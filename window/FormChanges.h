// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "ControlId.h"
#include "Form.h"

#include <string>
#include <vector>

namespace mavrilo {

// A drawn control as it showed or shows: its extent is the binding's to measure, since an
// auto-size label's size follows its text.
struct ControlLook {
    ControlId id{};
    std::string text;
    friend bool operator==(const ControlLook&, const ControlLook&) = default;
};

// What the window must draw again after an event took the form from `before` to `after`: for
// every drawn control whose text or visibility changed, its look before if it was shown and its
// look after if it is shown. A control hidden throughout changes nothing on the window.
[[nodiscard]] std::vector<ControlLook> ChangedLooks(const Form& before, const Form& after);

} // namespace mavrilo
