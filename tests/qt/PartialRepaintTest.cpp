// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "Banner.h"
#include "Board.h"
#include "WindowFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace mavrilo::testing {
namespace {

// Tiles 11, 12 and 15 rotated, twice over: clicks on cells 15, 11, 12 and 16 solve each deal.
std::vector<float> TwoRotatedDeals() {
    // Cell 11 gets tile 15, cell 12 gets 11 and cell 15 gets 12. Clicking cell 15 sends 12 to cell
    // 16, cell 11 sends 15 home, cell 12 sends 11 home, and cell 16 sends 12 home, leaving the
    // blank last. Each deal takes 15 values.
    std::vector<float> values;
    for (int deal = 0; deal < 2; ++deal)
        for (const int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 11, 13, 14, 12})
            values.push_back(ValueDrawing(n));
    return values;
}

// Plays a scripted game and checks two things after each event: that the repaint stayed within the
// area allowed, and that the window still looks as if it had been painted whole.
class PartialRepaintTest : public WindowTest {
protected:
    PartialRepaintTest() : WindowTest(TwoRotatedDeals()) {}

    // One event of a play. `before` brings the window to where the event starts (and may
    // repaint all of it); `area` is all that the event's repaint may touch.
    struct PlayStep {
        std::string what;
        std::function<void()> before;
        std::function<void()> event;
        QRegion area;
    };

    void Tick() { FormWidgetProbe::FireTimer(*window); }

    // Sets the clock as a long game would have it, and shows it.
    void SetClock(const char* hours, const char* minutes, const char* seconds) {
        // Writes the labels behind the game's back, then repaints at once, so that the digits set
        // here are already on the window when the tick under test comes.
        Form& form = FormWidgetProbe::FormOf(*window);
        form.SetLabelText(ControlId::lblh, hours);
        form.SetLabelText(ControlId::lblm, minutes);
        form.SetLabelText(ControlId::lbls, seconds);
        window->repaint();
    }

    // The union keeps the exact shape rather than a bounding box: cells 11, 12 and 15 together do
    // not take in cell 16, so a repaint reaching it is still noticed.
    static QRegion Pixels(std::initializer_list<ControlId> ids) {
        QRegion region;
        for (const ControlId id : ids)
            region += PixelsOf(id);
        return region;
    }

    static QRegion Cells(std::initializer_list<int> cells) {
        QRegion region;
        for (const int k : cells)
            region += PixelsOf(CellLabel(k));
        return region;
    }

    static QRegion Banner() {
        QRegion region;
        for (const ControlId row : kBannerRows)
            region += PixelsOf(row);
        return region;
    }

    void ExpectTheBackingStoreShowsAFullRepaint(const std::string& when) {
        const QImage partial = BackingStore();
        const QImage full = Screen();
        // The sizes must agree before pixels are read by the same coordinates. A failure leaves
        // only this helper, not the play.
        ASSERT_EQ(partial.size(), full.size()) << when;
        int differing = 0;
        QPoint first;
        for (int y = 0; y < full.height(); ++y) {
            for (int x = 0; x < full.width(); ++x) {
                // The count goes up only for a differing pixel, and its old value is 0 just once,
                // so `first` keeps the first one found, row by row.
                if (partial.pixel(x, y) != full.pixel(x, y) && differing++ == 0)
                    first = {x, y};
            }
        }
        EXPECT_EQ(differing, 0) << when << ": pixels left stale, the first at " << first.x() << ", "
                                << first.y();
    }
    void PlayAndCompare(const std::vector<PlayStep>& play) {
        for (const PlayStep& step : play) {
            // Runs outside `Repaints`, since its own painting may cover the whole window and is
            // not what the step is judged by.
            step.before();
            ASSERT_TRUE(Repaints(step.event)) << step.what << ": no repaint";
            // Catches painting too much only. Painting too little passes here and shows up as
            // stale pixels in the comparison that follows.
            EXPECT_TRUE(recorder.painted.subtracted(step.area).isEmpty())
                << step.what << " repainted beyond what it changed";
            ExpectTheBackingStoreShowsAFullRepaint(step.what);
        }
    }
};

TEST_F(PartialRepaintTest, EveryFrameOfAPlayEqualsAFullRepaint) {
    const QRegion clock = Pixels({ControlId::lblh, ControlId::lblm, ControlId::lbls});
    const auto nothing = [] {
    };
    const auto tick = [this] {
        Tick();
    };
    const auto click = [this](ControlId id) {
        return [this, id] {
            Click(id);
        };
    };
    // The steps build on one another, so their order matters. The deal touches just the three
    // cells that differ from the solved board shown at the start. The last move does not bring up
    // the banner; the tick after it does, which is why only that tick may paint the banner's rows.
    const std::vector<PlayStep> toCompletion = {
        {"the deal", nothing, click(ControlId::Image1), Cells({11, 12, 15})},
        {"a tick", nothing, tick, clock},
        {"a tick into a new minute", [this] { SetClock("00", "1", "59"); }, tick, clock},
        {"a tick into a new hour", [this] { SetClock("1", "59", "59"); }, tick, clock},
        {"a move down", nothing, click(ControlId::Label15), Cells({15, 16})},
        {"a move right", nothing, click(ControlId::Label11), Cells({11, 15})},
        {"a move left", nothing, click(ControlId::Label12), Cells({11, 12})},
        {"the move that solves the board", nothing, click(ControlId::Label16), Cells({12, 16})},
        {"the tick that completes the game", nothing, tick, clock + Banner()},
    };
    // The new deal takes the banner away and changes the clock. The dealt cells need no entry of
    // their own, as they lie beneath the banner.
    const std::vector<PlayStep> afterwards = {
        {"the next deal", nothing, click(ControlId::Image1), clock + Banner()},
        {"a tick after the next deal", nothing, tick, clock},
    };

    // Makes sure the window starts out whole, so that stale pixels found later come from a step of
    // the play.
    ExpectTheBackingStoreShowsAFullRepaint("at start");
    PlayAndCompare(toCompletion);
    // A failed ASSERT inside `PlayAndCompare` returns only from there, so the test would carry on.
    // Without the banner up, the next deal would have nothing to uncover.
    ASSERT_TRUE(window->form().IsVisible(ControlId::Label17)) << "the play never completed";
    PlayAndCompare(afterwards);
}

} // namespace
} // namespace mavrilo::testing
