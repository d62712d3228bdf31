// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "FormEvents.h"

#include "Banner.h"
#include "Board.h"
#include "Clock.h"
#include "Deal.h"
#include "TileMoves.h"

#include <array>

namespace mavrilo {

namespace {

using ClickOperation = FormReport (*)(Form&, RandomSource&, ControlId);

FormReport ClickCell(Form& form, RandomSource&, ControlId cell) {
    // Counts on the cells' ids following one another from Label1 in cell order: the id two places
    // after Label1 gives k = 3.
    const int k = static_cast<int>(IndexOf(cell) - IndexOf(ControlId::Label1)) + 1;
    // MoveTile answers with the cell the tile went into, or 0 if it stayed, which leaves the
    // report at Nothing.
    if (const int into = MoveTile(form, k))
        return {.kind = FormReport::Kind::Move, .from = k, .to = into};
    return {};
}

FormReport ClickStartPicture(Form& form, RandomSource& random, ControlId) {
    // Filled in before DealTiles runs, since the deal changes the clock and hides the banner; read
    // afterwards, both fields would describe the new game.
    FormReport report{.kind = FormReport::Kind::Deal,
                      .clockWas = ClockText(form),
                      .bannerHidden = form.AnyVisible(kBannerRows)};
    DealTiles(form, random);
    return report;
}

// Controls given no operation here keep a null entry, which Click reports as Nothing.
constexpr std::array<ClickOperation, kControlCount> BuildClickTable() {
    std::array<ClickOperation, kControlCount> table{};
    for (int k = 1; k <= kCellCount; ++k)
        table[IndexOf(CellLabel(k))] = ClickCell;
    table[IndexOf(ControlId::Image1)] = ClickStartPicture;
    return table;
}

constexpr auto kClickTable = BuildClickTable();

} // namespace

FormReport FormEvents::Click(ControlId control) {
    if (const ClickOperation operation = kClickTable[IndexOf(control)])
        return operation(form_, random_, control);
    return {};
}

FormReport FormEvents::Timer() {
    // A timeout already queued when the timer was switched off must not tick.
    if (!form_.TimerOn())
        return {};
    // Takes the old clock text first, because TickClock replaces it.
    FormReport report{.kind = FormReport::Kind::Tick, .clockWas = ClockText(form_)};
    report.bannerShown = TickClock(form_);
    return report;
}

} // namespace mavrilo
