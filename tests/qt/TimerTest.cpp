// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "WindowFixture.h"

#include "Board.h"

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include <QElapsedTimer>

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

// A deal made while the clock runs starts Timer1's period again, so that the new game's first
// second is a whole one; a move leaves the period running, or quick moves would hold the clock
// back. Each reading is in whole milliseconds, hence 2 ms either way.
TEST_F(TimerTest, ADealWhileTheClockRunsStartsAWholePeriodAndAMoveDoesNot) {
    struct Step {
        const char* what;
        ControlId clicked;
        bool restarts;
    };
    const std::vector<Step> steps = {
        {"a move", CellLabel(12), false},
        {"a deal", ControlId::Image1, true},
    };
    const QTimer& timer = FormWidgetProbe::Timer1Of(*window);
    Click(ControlId::Image1);
    QElapsedTimer sincePeriodBegan;
    sincePeriodBegan.start();
    ASSERT_TRUE(timer.isActive());
    for (const Step& step : steps) {
        // Part of the period passes; no event is handled meanwhile, so Timer1 cannot fire.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        QElapsedTimer sinceClick;
        sinceClick.start();
        Click(step.clicked);
        ASSERT_TRUE(timer.isActive()) << step.what;
        if (step.restarts) {
            // The time left is read first: the time since the click can only have grown.
            const int left = timer.remainingTime();
            EXPECT_GE(left + sinceClick.elapsed() + 2, timer.interval()) << step.what;
        } else {
            // The time since the period began is read first, for the same reason.
            const qint64 since = sincePeriodBegan.elapsed();
            EXPECT_LE(timer.remainingTime() + since, timer.interval() + 2) << step.what;
        }
    }
}

} // namespace
} // namespace mavrilo::testing
