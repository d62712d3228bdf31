// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

namespace mavrilo {

// The deal's source of random values; tests script it, the game seeds it from the clock.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    virtual void SeedFromClock() = 0;
    // A value r with 0 <= r < 1.
    [[nodiscard]] virtual float NextValue() = 0;
};

} // namespace mavrilo
