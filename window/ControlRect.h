// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "Layout.h"

#include <string_view>

namespace mavrilo {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// How large a text draws in a font group's font, one line, in pixels. Only the toolkit knows
// its fonts, so the binding answers.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    [[nodiscard]] virtual PixelSize SizeOf(FontGroup font, std::string_view text) const = 0;
};

// The rectangle a control covers while it shows the text: the table's, except that an
// auto-size label takes the size of its text and its border from the place the table gives.
// Drawing and hit-testing both take it from here.
[[nodiscard]] TwipRect RectOf(const ControlLayout& control, std::string_view text,
                              const TextMeasure& measure);

} // namespace mavrilo
