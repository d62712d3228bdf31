// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "ControlRect.h"

namespace mavrilo {

// Measures only auto-size labels; every other control keeps its table rectangle whatever its text.
TwipRect RectOf(const ControlLayout& control, std::string_view text, const TextMeasure& measure) {
    if (control.kind != ControlKind::Label || !control.autoSize)
        return control.rect;
    const PixelSize size = measure.SizeOf(control.font, text);
    // The border runs along both sides, so it counts twice in each dimension.
    const int inset = control.border ? 2 * kBorderPixels : 0;
    return {control.rect.left, control.rect.top, (size.width + inset) * kTwipsPerPixel,
            (size.height + inset) * kTwipsPerPixel};
}

} // namespace mavrilo
