// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "WindowFixture.h"

#include <functional>
#include <vector>

namespace mavrilo::testing {
namespace {

class TimerTest : public WindowTest {
protected:
    TimerTest() : WindowTest(TwoSolvedDeals()) {}
};

// A coarse timer may fire several per cent early or late, and the clock would drift from real
// time; only a precise one-second timer keeps it exact.
TEST_F(TimerTest, Timer1IsAPreciseOneSecondTimerThatRunsWithTheClock) {
    struct Stage {
        const char* what;
        std::function<void()> reach;
        bool running;
    };
    const std::vector<Stage> stages = {
        {"waiting for the first deal", [] {}, false},
        {"after a deal", [this] { Click(ControlId::Image1); }, true},
        {"after the tick that completes the game", [this] { FormWidgetProbe::FireTimer(*window); },
         false},
        {"after the next deal", [this] { Click(ControlId::Image1); }, true},
    };
    const QTimer& timer = FormWidgetProbe::Timer1Of(*window);
    for (const Stage& stage : stages) {
        stage.reach();
        EXPECT_EQ(timer.isActive(), stage.running) << stage.what;
        EXPECT_EQ(timer.interval(), 1000) << stage.what;
        EXPECT_EQ(timer.timerType(), Qt::PreciseTimer) << stage.what;
        EXPECT_FALSE(timer.isSingleShot()) << stage.what;
    }
}

} // namespace
} // namespace mavrilo::testing
