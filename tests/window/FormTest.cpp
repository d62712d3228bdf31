// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "Form.h"
#include "Board.h"
#include "RecordingControls.h"

#include <vector>

#include <gtest/gtest.h>

namespace mavrilo {
namespace {

using testing::NameOf;

// Pins the state that the other tests take as their starting point: banner hidden, clock at zero,
// board solved, timer off.
TEST(Form, StartsWaitingForTheFirstDeal) {
    struct Expected {
        ControlId id;
        std::string text;
        bool visible;
    };
    // Texts are compared character for character, spelling and punctuation included, so a change
    // to any of them in the layout has to be made here as well.
    std::vector<Expected> expected = {
        {ControlId::Label17, "Well done!!!", false},
        {ControlId::Label18, "", false},
        {ControlId::Label19, "You finished this", false},
        {ControlId::Label20, "game.", false},
        {ControlId::Label21, "", false},
        {ControlId::Label22, "Try agein!", false},
        {ControlId::Label24, "", false},
        {ControlId::Label28, ":", true},
        {ControlId::Label29, ":", true},
        {ControlId::lblh, "00", true},
        {ControlId::lblm, "00", true},
        {ControlId::lbls, "00", true},
        {ControlId::Label23, "", true},
        {ControlId::Label25, "", true},
    };
    // The cells are added from SolvedBoard(): Label1 expects "1" and Label16 the blank, all of
    // them visible.
    const auto solved = testing::SolvedBoard();
    for (int k = 1; k <= kCellCount; ++k)
        expected.push_back({CellLabel(k), solved[static_cast<std::size_t>(k - 1)], true});

    const Form form;
    for (const Expected& e : expected) {
        EXPECT_EQ(form.LabelText(e.id), e.text) << NameOf(e.id);
        EXPECT_EQ(form.IsVisible(e.id), e.visible) << NameOf(e.id);
    }
    EXPECT_FALSE(form.TimerOn());
    // Label26 is only required to have some text; its wording is not fixed here.
    EXPECT_FALSE(form.LabelText(ControlId::Label26).empty());
}

// The same label is overwritten each time, so leftovers of the previous text would show. The
// samples with spaces fail if a text is trimmed or padded, and "" fails if an empty text is
// ignored.
TEST(Form, GivesBackExactlyTheTextLastSet) {
    Form form;
    for (const std::string text : {"", " ", " 7", "7 ", "  ", "100"}) {
        form.SetLabelText(ControlId::lblh, text);
        EXPECT_EQ(form.LabelText(ControlId::lblh), text);
    }
}

// Makes one change of each kind, then compares everything else with an untouched form. Only the
// changed property is skipped: Label5 still has its visibility checked, and Label19 its text.
TEST(Form, ChangesOnlyWhatIsAskedFor) {
    Form form;
    form.SetLabelText(ControlId::Label5, "12");
    form.SetLabelVisible(ControlId::Label19, true);
    form.SetTimerOn(true);

    const Form fresh;
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        if (id != ControlId::Label5) {
            EXPECT_EQ(form.LabelText(id), fresh.LabelText(id)) << NameOf(id);
        }
        if (id != ControlId::Label19) {
            EXPECT_EQ(form.IsVisible(id), fresh.IsVisible(id)) << NameOf(id);
        }
    }
    EXPECT_EQ(form.LabelText(ControlId::Label5), "12");
    EXPECT_TRUE(form.IsVisible(ControlId::Label19));
    EXPECT_TRUE(form.TimerOn());
    form.SetTimerOn(false);
    EXPECT_FALSE(form.TimerOn());
}

} // namespace
} // namespace mavrilo
