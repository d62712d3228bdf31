// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "ControlId.h"

#include <string>
#include <string_view>

namespace mavrilo {

// What the puzzle rules may do to the window's controls. The rules keep no state of their own:
// the board, the clock and the banner live in the texts and visibility of these controls.
class ControlOperations {
public:
    virtual ~ControlOperations() = default;

    // Exactly the text last set, or the text at start; nothing trimmed or converted.
    [[nodiscard]] virtual std::string LabelText(ControlId label) const = 0;
    virtual void SetLabelText(ControlId label, std::string_view text) = 0;
    virtual void SetLabelVisible(ControlId label, bool visible) = 0;
    virtual void SetTimerOn(bool on) = 0;
};

} // namespace mavrilo
