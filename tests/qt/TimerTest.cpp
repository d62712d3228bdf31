// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "WindowFixture.h"

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include <QElapsedTimer>

namespace mavrilo::testing {
namespace {

// Two deals that come out solved.
std::vector<float> TwoSolvedDeals() {
    std::vector<float> values = SolvedDeal();
    const std::vector<float> again = SolvedDeal();
    values.insert(values.end(), again.begin(), again.end());
    return values;
}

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

// A deal made while the clock runs starts Timer1's period again; otherwise the new game's first
// second would be whatever was left of the old game's.
TEST_F(TimerTest, ADealWhileTheClockRunsStartsAWholePeriod) {
    const QTimer& timer = FormWidgetProbe::Timer1Of(*window);
    Click(ControlId::Image1);
    ASSERT_TRUE(timer.isActive());
    // Part of the old game's period passes; no event is handled meanwhile, so Timer1 cannot
    // fire and end that game.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    QElapsedTimer sinceDeal;
    sinceDeal.start();
    Click(ControlId::Image1);
    ASSERT_TRUE(timer.isActive());
    // A whole period from the deal, give or take the rounding of the two readings to whole
    // milliseconds.
    EXPECT_GE(timer.remainingTime() + sinceDeal.elapsed() + 2, timer.interval());
}

} // namespace
} // namespace mavrilo::testing
