// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "ControlId.h"
#include "Form.h"
#include "RandomSource.h"

#include <cstdint>
#include <string>

namespace mavrilo {

// What one event did to the form, told by the event itself to those that show the form.
struct FormReport {
    enum class Kind : std::uint8_t { Nothing, Move, Deal, Tick };
    Kind kind = Kind::Nothing;
    // A move: the cell the tile left, blank now, and the cell it moved into.
    int from = 0;
    int to = 0;
    // A deal or a tick: the clock's text before it, as a text event tells what it replaced.
    std::string clockWas{};
    // A tick that ended the game showed the banner; a deal after it hid the banner again.
    bool bannerShown = false;
    bool bannerHidden = false;
    friend bool operator==(const FormReport&, const FormReport&) = default;
};

// Routes the window's events to the puzzle rules: a cell's Click moves its tile, the start
// picture's Click deals, Timer1 ticks the clock. Every other event does nothing. Each says what
// it did.
class FormEvents {
public:
    FormEvents(Form& form, RandomSource& random) : form_(form), random_(random) {}

    FormReport Click(ControlId control);
    FormReport Timer();

private:
    Form& form_;
    RandomSource& random_;
};

} // namespace mavrilo
