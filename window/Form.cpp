// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "Form.h"

#include "Layout.h"

#include <algorithm>

namespace mavrilo {

// A control that the stacking order leaves out would keep the members' own defaults: empty text
// and hidden. The timer starts off until SetTimerOn.
Form::Form() {
    for (const ControlLayout& layout : StackingOrder()) {
        texts_[IndexOf(layout.id)] = layout.textAtStart;
        visible_[IndexOf(layout.id)] = layout.visibleAtStart;
    }
}

// Returns a copy, so a text read before an event still holds the old value after SetLabelText.
std::string Form::LabelText(ControlId label) const {
    return texts_[IndexOf(label)];
}

void Form::SetLabelText(ControlId label, std::string_view text) {
    texts_[IndexOf(label)] = text;
}

void Form::SetLabelVisible(ControlId label, bool visible) {
    visible_[IndexOf(label)] = visible;
}

// False for an empty span.
bool Form::AnyVisible(std::span<const ControlId> ids) const {
    return std::ranges::any_of(ids, [this](ControlId id) { return IsVisible(id); });
}

void Form::SetTimerOn(bool on) {
    timerOn_ = on;
}

} // namespace mavrilo
