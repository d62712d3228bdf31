// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "RecordingControls.h"

#include <algorithm>

namespace mavrilo::testing {

std::string NameOf(ControlId id) {
    const auto index = IndexOf(id);
    if (id <= ControlId::Label26)
        return "Label" + std::to_string(index + 1);
    switch (id) {
    case ControlId::Label28:
        return "Label28";
    case ControlId::Label29:
        return "Label29";
    case ControlId::lblh:
        return "lblh";
    case ControlId::lblm:
        return "lblm";
    case ControlId::lbls:
        return "lbls";
    case ControlId::Image1:
        return "Image1";
    case ControlId::Timer1:
        return "Timer1";
    default:
        return "Line" + std::to_string(index - IndexOf(ControlId::Line1) + 1);
    }
}

std::array<std::string, kCellCount> SolvedBoard() {
    std::array<std::string, kCellCount> cells;
    std::ranges::copy(kTileTexts, cells.begin());
    cells.back() = kBlank;
    return cells;
}

RecordingControls::RecordingControls() {
    SetBoard(SolvedBoard());
    for (const ControlId clock : {ControlId::lblh, ControlId::lblm, ControlId::lbls})
        texts_[IndexOf(clock)] = "00";
}

std::string RecordingControls::LabelText(ControlId label) const {
    if (logging_)
        Record("read " + NameOf(label));
    return texts_[IndexOf(label)];
}

void RecordingControls::SetLabelText(ControlId label, std::string_view text) {
    if (logging_)
        Record("set " + NameOf(label) + " '" + std::string(text) + "'");
    texts_[IndexOf(label)] = text;
}

void RecordingControls::SetLabelVisible(ControlId label, bool visible) {
    Record((visible ? "show " : "hide ") + NameOf(label));
    visible_[IndexOf(label)] = visible;
}

void RecordingControls::SetTimerOn(bool on) {
    Record(on ? "timer on" : "timer off");
    timerOn_ = on;
}

void RecordingControls::SetBoard(const std::array<std::string, kCellCount>& cells) {
    for (int k = 1; k <= kCellCount; ++k)
        texts_[IndexOf(CellLabel(k))] = cells[static_cast<std::size_t>(k - 1)];
}

std::array<std::string, kCellCount> RecordingControls::Board() const {
    std::array<std::string, kCellCount> cells;
    for (int k = 1; k <= kCellCount; ++k)
        cells[static_cast<std::size_t>(k - 1)] = texts_[IndexOf(CellLabel(k))];
    return cells;
}

void RecordingControls::Record(std::string entry) const {
    if (logging_)
        log_.push_back(std::move(entry));
}

} // namespace mavrilo::testing
