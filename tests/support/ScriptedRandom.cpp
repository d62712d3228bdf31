// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "ScriptedRandom.h"

#include "ClockSeededRandom.h"

#include <gtest/gtest.h>

namespace mavrilo::testing {

void ScriptedRandom::SeedFromClock() {
    if (log_ != nullptr)
        log_->push_back("seed");
}

float ScriptedRandom::NextValue() {
    if (next_ >= values_.size()) {
        ADD_FAILURE() << "the scripted random values ran out after " << values_.size();
        return 0.0f;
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
