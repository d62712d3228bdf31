// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "RecordingControls.h"

#include <algorithm>
#include <string_view>

namespace mavrilo::testing {

// Keeps label texts, visibility and the timer state in members, the arrays indexed by IndexOf(),
// and logs each operation made through the ControlOperations interface before carrying it out.
// SetBoard() and Board() go straight to the texts, so a test can arrange or inspect a board
// without adding to the log. NameOf() supplies the names in the entries and relies on the order of
// the enumerators: Label1 to Label26, then the listed names, then the lines.
std::string NameOf(ControlId id) {
    const auto index = IndexOf(id);
    if (id <= ControlId::Label26)
        return "Label" + std::to_string(index + 1);
    if (id >= ControlId::Line1)
        return "Line" + std::to_string(index - IndexOf(ControlId::Line1) + 1);
    // Label27 does not exist, so the names between the numbered runs are listed.
    constexpr std::array<std::string_view, 7> kBetween = {"Label28", "Label29", "lblh",  "lblm",
                                                          "lbls",    "Image1",  "Timer1"};
    // Label28 is at offset 0 and Timer1 at offset 6, so the list must keep the enumerators' order,
    // with one name for each.
    return std::string(kBetween[index - IndexOf(ControlId::Label28)]);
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
    // Record() checks the flag too; checking it here first avoids building the entry's string when
    // logging is off.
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
