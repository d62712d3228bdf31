// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "FormChanges.h"
#include "Banner.h"
#include "Clock.h"
#include "RecordingControls.h"
#include "TileMoves.h"

#include <algorithm>
#include <ostream>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace mavrilo {

// Checks which looks ChangedLooks() lists for two snapshots of a form, taken before and after an
// event. A look is a control with a text: a visible label whose text changes gives its old look
// and its new one, while a label shown or hidden gives only the look from the state in which it is
// visible. Each table row pairs a function that prepares the first form with one that acts as the
// event on a copy of it. PrintTo() lets a failure show names and texts.
void PrintTo(const ControlLook& look, std::ostream* out) {
    *out << testing::NameOf(look.id) << " '" << look.text << "'";
}

namespace {

using FormChange = void (*)(Form&);

// The expected looks may be in any order; two entries for one control are its old and its new
// text.
struct ChangeCase {
    const char* what;
    FormChange before; // the state the event starts from
    FormChange event;
    std::vector<ControlLook> looks;
};

void Nothing(Form&) {}

// Rows without text are shown too, so they count as changed looks with an empty text.
void ShowBanner(Form& form) {
    for (const ControlId row : kBannerRows)
        form.SetLabelVisible(row, true);
}

void Tick(Form& form) {
    TickClock(form);
}

// Ticks on a solved board complete the game; these are one move away.
void Unsolved(Form& form) {
    MoveTile(form, 12);
}

void LastSecondOfAnHour(Form& form) {
    // Keeps the tick from completing the game, which would add the banner's rows to the expected
    // looks.
    Unsolved(form);
    form.SetLabelText(ControlId::lblm, "59");
    // The tick from 00:59:59 carries twice, to 1:00:00, so three labels change and give six looks.
    form.SetLabelText(ControlId::lbls, "59");
}

std::vector<ControlLook> Sorted(std::vector<ControlLook> looks) {
    // Sorting by id alone would not be enough: a control can appear twice, and its two looks would
    // then have no fixed order.
    std::ranges::sort(looks, {},
                      [](const ControlLook& look) { return std::tie(look.id, look.text); });
    return looks;
}

TEST(ChangedLooks, CoverWhatAnEventChangedOnTheWindow) {
    const std::vector<ChangeCase> cases = {
        {"nothing", Nothing, Nothing, {}},
        {"a move writes two cells",
         Nothing,
         [](Form& form) { MoveTile(form, 12); },
         {{ControlId::Label12, "12"},
          {ControlId::Label12, ""},
          {ControlId::Label16, ""},
          {ControlId::Label16, "12"}}},
        {"a text rewritten as it was",
         Nothing,
         [](Form& form) { form.SetLabelText(ControlId::lbls, "00"); },
         {}},
        {"a tick", Unsolved, Tick, {{ControlId::lbls, "00"}, {ControlId::lbls, "1"}}},
        {"a tick through the last second of an hour",
         LastSecondOfAnHour,
         Tick,
         {{ControlId::lblh, "00"},
          {ControlId::lblh, "1"},
          {ControlId::lblm, "59"},
          {ControlId::lblm, "00"},
          {ControlId::lbls, "59"},
          {ControlId::lbls, "00"}}},
        {"the tick that completes the board",
         Nothing,
         Tick,
         {{ControlId::lbls, "00"},
          {ControlId::lbls, "1"},
          {ControlId::Label17, "Well done!!!"},
          {ControlId::Label18, ""},
          {ControlId::Label19, "You finished this"},
          {ControlId::Label20, "game."},
          {ControlId::Label21, ""},
          {ControlId::Label22, "Try agein!"}}},
        {"the hidden scratch label's text",
         Nothing,
         [](Form& form) { form.SetLabelText(ControlId::Label24, "7"); },
         {}},
        {"banner rows shown, one of them without text",
         Nothing,
         [](Form& form) {
             form.SetLabelVisible(ControlId::Label17, true);
             form.SetLabelVisible(ControlId::Label18, true);
         },
         {{ControlId::Label17, "Well done!!!"}, {ControlId::Label18, ""}}},
        {"the banner hidden",
         ShowBanner,
         [](Form& form) {
             // Hidden rows have no look afterwards, so each one gives just the look it had.
             for (const ControlId row : kBannerRows)
                 form.SetLabelVisible(row, false);
         },
         {{ControlId::Label17, "Well done!!!"},
          {ControlId::Label18, ""},
          {ControlId::Label19, "You finished this"},
          {ControlId::Label20, "game."},
          {ControlId::Label21, ""},
          {ControlId::Label22, "Try agein!"}}},
        {"a shown row shown again", ShowBanner, ShowBanner, {}},
        {"an auto-size label's new text: both extents",
         Nothing,
         [](Form& form) { form.SetLabelText(ControlId::Label26, "Sort"); },
         {{ControlId::Label26, "Put the tiles in order"}, {ControlId::Label26, "Sort"}}},
        {"a label hidden as its text changes",
         Nothing,
         [](Form& form) {
             // The new text is not expected in the list, because the label is already hidden when
             // the two states are compared.
             form.SetLabelText(ControlId::Label28, "-");
             form.SetLabelVisible(ControlId::Label28, false);
         },
         {{ControlId::Label28, ":"}}},
        {"a hidden label shown with a new text",
         Nothing,
         [](Form& form) {
             // The reverse case: the row's earlier text was hidden, so only the new one counts.
             form.SetLabelText(ControlId::Label19, "You did it");
             form.SetLabelVisible(ControlId::Label19, true);
         },
         {{ControlId::Label19, "You did it"}}},
        {"the timer switched on", Nothing, [](Form& form) { form.SetTimerOn(true); }, {}},
    };
    for (const ChangeCase& c : cases) {
        Form before;
        c.before(before);
        // The event works on a copy, which leaves the starting state intact for the comparison.
        Form after = before;
        c.event(after);
        EXPECT_EQ(Sorted(ChangedLooks(before, after)), Sorted(c.looks)) << c.what;
    }
}

} // namespace
} // namespace mavrilo
