// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "ControlId.h"
#include "Form.h"
#include "RandomSource.h"

namespace mavrilo {

// Routes the window's events to the puzzle rules: a cell's Click moves its tile, the start
// picture's Click deals, Timer1 ticks the clock. Every other event does nothing.
class FormEvents {
public:
    FormEvents(Form& form, RandomSource& random) : form_(form), random_(random) {}

    void Click(ControlId control);
    void Timer();

private:
    Form& form_;
    RandomSource& random_;
};

} // namespace mavrilo
