// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "ControlRect.h"

#include <string_view>

namespace mavrilo::testing {

// Text as if set on a grid: every character takes the same width, every line the same height,
// in every font. About what the window's own fonts give its auto-size labels.
class GridTextMeasure final : public TextMeasure {
public:
    explicit GridTextMeasure(PixelSize character = {8, 20}) : character_(character) {}

    [[nodiscard]] PixelSize SizeOf(FontGroup, std::string_view text) const override {
        return {character_.width * static_cast<int>(text.size()), character_.height};
    }

private:
    PixelSize character_;
};

} // namespace mavrilo::testing
