// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "FormEvents.h"

#include "Board.h"
#include "Clock.h"
#include "Deal.h"
#include "TileMoves.h"

#include <array>

namespace mavrilo {

namespace {

using ClickOperation = void (*)(Form&, RandomSource&, ControlId);

// An id six places after Label1 gives cell 7.
void ClickCell(Form& form, RandomSource&, ControlId cell) {
    MoveTile(form, static_cast<int>(IndexOf(cell) - IndexOf(ControlId::Label1)) + 1);
}

void ClickStartPicture(Form& form, RandomSource& random, ControlId) {
    DealTiles(form, random);
}

// Built at compile time. Controls given no entry keep the null pointer from the empty initialiser,
// which Click relies on to ignore them.
constexpr std::array<ClickOperation, kControlCount> BuildClickTable() {
    std::array<ClickOperation, kControlCount> table{};
    for (int k = 1; k <= kCellCount; ++k)
        table[IndexOf(CellLabel(k))] = ClickCell;
    table[IndexOf(ControlId::Image1)] = ClickStartPicture;
    return table;
}

constexpr auto kClickTable = BuildClickTable();

} // namespace

// A null entry means the control has no action, so clicks on the caption, clock or banner end
// here; a banner row lying over a cell therefore does not pass the click on.
void FormEvents::Click(ControlId control) {
    if (const ClickOperation operation = kClickTable[IndexOf(control)])
        operation(form_, random_, control);
}

void FormEvents::Timer() {
    // A timeout already queued when the timer was switched off must not tick.
    if (form_.TimerOn())
        TickClock(form_);
}

} // namespace mavrilo
