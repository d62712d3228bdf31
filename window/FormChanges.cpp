// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "FormChanges.h"

#include "Layout.h"

namespace mavrilo {

// Compares two forms control by control and lists the looks to redraw, topmost control first.
std::vector<ControlLook> ChangedLooks(const Form& before, const Form& after) {
    std::vector<ControlLook> looks;
    for (const ControlLayout& control : StackingOrder()) {
        const ControlId id = control.id;
        std::string textBefore = before.LabelText(id);
        std::string textAfter = after.LabelText(id);
        if (textBefore == textAfter && before.IsVisible(id) == after.IsVisible(id))
            continue;
        // Two separate tests, not a choice: a control shown both times gives its old look, then
        // its new one, since the old text may have covered more.
        if (before.IsVisible(id))
            looks.push_back({id, std::move(textBefore)});
        if (after.IsVisible(id))
            looks.push_back({id, std::move(textAfter)});
    }
    return looks;
}

} // namespace mavrilo
