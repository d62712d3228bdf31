// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "HitTest.h"

namespace mavrilo {

// Walks the controls topmost first, so the first visible rectangle holding the point wins and
// hides those beneath.
std::optional<ControlId> ControlAt(const Form& form, TwipPoint point, const TextMeasure& measure) {
    const WindowLayout& window = MainWindowLayout();
    if (!TwipRect{0, 0, window.clientWidth, window.clientHeight}.Contains(point.x, point.y))
        return std::nullopt;
    for (const ControlLayout& layout : StackingOrder()) {
        // Skipping a line lets the click reach whatever lies under it, such as the board's
        // background.
        if (layout.kind == ControlKind::Line || !form.IsVisible(layout.id))
            continue;
        if (RectOf(layout, form.LabelText(layout.id), measure).Contains(point.x, point.y))
            return layout.id;
    }
    return std::nullopt;
}

} // namespace mavrilo
