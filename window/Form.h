// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "ControlOperations.h"

#include <array>
#include <span>
#include <string>

namespace mavrilo {

// The live state of the main window's controls: what the rules change and the window shows.
class Form final : public ControlOperations {
public:
    // Every control at its initial settings.
    Form();

    [[nodiscard]] std::string LabelText(ControlId label) const override;
    void SetLabelText(ControlId label, std::string_view text) override;
    void SetLabelVisible(ControlId label, bool visible) override;
    void SetTimerOn(bool on) override;

    [[nodiscard]] bool IsVisible(ControlId id) const { return visible_[IndexOf(id)]; }
    // Whether any of the controls shows: a part made of several is shown while one of them is.
    [[nodiscard]] bool AnyVisible(std::span<const ControlId> ids) const;
    [[nodiscard]] bool TimerOn() const { return timerOn_; }

private:
    std::array<std::string, kControlCount> texts_;
    std::array<bool, kControlCount> visible_{};
    bool timerOn_ = false;
};

} // namespace mavrilo
