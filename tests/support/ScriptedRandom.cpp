// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "ScriptedRandom.h"

#include "ClockSeededRandom.h"

#include <cstdio>
#include <cstdlib>

namespace mavrilo::testing {

void ScriptedRandom::SeedFromClock() {
    if (log_ != nullptr)
        log_->push_back("seed");
}

float ScriptedRandom::NextValue() {
    if (next_ >= values_.size()) {
        // Any value handed out here would let a deal redraw for ever, printing a failure each
        // time; the test ends instead, wherever it is, in an event handler or a timer's tick.
        std::fprintf(stderr, "FAIL: the scripted random values ran out after %zu\n",
                     values_.size());
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
    if (log_ != nullptr)
        log_->push_back("draw");
    return values_[next_++];
}

float ValueDrawing(int n) {
    return (static_cast<float>(n) - 0.5f) / 15.0f;
}

float FixedSeedRandom::NextValue() {
    return UnitFloatFromBits(engine_());
}

} // namespace mavrilo::testing
