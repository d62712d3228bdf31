// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "Board.h"
#include "ControlOperations.h"

#include <array>
#include <string>
#include <vector>

namespace mavrilo::testing {

// A plain model of the controls that also records every operation, so that tests can check
// what the rules did and in which order.
class RecordingControls final : public ControlOperations {
public:
    RecordingControls();

    [[nodiscard]] std::string LabelText(ControlId label) const override;
    void SetLabelText(ControlId label, std::string_view text) override;
    void SetLabelVisible(ControlId label, bool visible) override;
    void SetTimerOn(bool on) override;

    // Sets cells 1 to 16 without recording.
    void SetBoard(const std::array<std::string, kCellCount>& cells);
    [[nodiscard]] std::array<std::string, kCellCount> Board() const;

    [[nodiscard]] bool IsVisible(ControlId label) const { return visible_[IndexOf(label)]; }
    [[nodiscard]] bool TimerOn() const { return timerOn_; }

    // Entries such as "set Label16 ''", "read Label24", "show Label17", "timer on".
    std::vector<std::string>& Log() { return log_; }
    void StopLogging() { logging_ = false; }

private:
    void Record(std::string entry) const;

    std::array<std::string, kControlCount> texts_;
    std::array<bool, kControlCount> visible_{};
    bool timerOn_ = false;
    bool logging_ = true;
    mutable std::vector<std::string> log_;
};

[[nodiscard]] std::string NameOf(ControlId id);

// The board with tiles 1 to 15 in order and cell 16 blank.
[[nodiscard]] std::array<std::string, kCellCount> SolvedBoard();

} // namespace mavrilo::testing
