// A timer's accuracy: a precise timer fires no earlier than its interval after it was started
// (a coarse one may fire up to a twentieth of it early or late, to share a wake-up).
#include <gtest/gtest.h>

#include <chrono>

#include "platform/Application.h"
#include "platform/Timer.h"

namespace {

using Steady = std::chrono::steady_clock;

// Starts the timer (by enabling it, or by setting its interval while enabled) and returns the
// milliseconds until its handler ran; -1 when it did not run within five seconds.
template <class Start>
double Time_To_Fire(plat::Timer& timer, Start start) {
    bool fired = false;
    Steady::time_point at;
    timer.OnTimer = [&] {
        at = Steady::now();
        fired = true;
        timer.SetEnabled(false);
    };
    const Steady::time_point begun = Steady::now();
    start();
    if (!plat::Application::Instance().ProcessUntil([&] { return fired; }, 5000)) return -1;
    return std::chrono::duration<double, std::milli>(at - begun).count();
}

TEST(Timer, APreciseTimerNeverFiresBeforeItsIntervalHowEverItIsStarted) {
    plat::Timer timer(100, false, plat::Timer::Accuracy::Precise);
    EXPECT_EQ(timer.GetAccuracy(), plat::Timer::Accuracy::Precise);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const double waited = Time_To_Fire(timer, [&] { timer.SetEnabled(true); });
        EXPECT_GE(waited, 100.0);
    }
    // A new interval set while it runs restarts it, still precise.
    const double waited = Time_To_Fire(timer, [&] {
        timer.SetEnabled(true);
        timer.SetInterval(60);
    });
    EXPECT_GE(waited, 60.0);
    EXPECT_EQ(plat::Timer().GetAccuracy(), plat::Timer::Accuracy::Coarse);  // the default
}

}  // namespace

// What is left of the interval: nothing to wait for while disabled, at most the interval once
// started (and again after a restart), whatever time has passed in between.
TEST(Timer, TheTimeLeftIsWithinTheIntervalWhileEnabledAndNoneWhileDisabled) {
    plat::Timer timer(60000, false, plat::Timer::Accuracy::Precise);
    EXPECT_EQ(timer.RemainingMs(), -1);
    timer.SetEnabled(true);
    EXPECT_GE(timer.RemainingMs(), 0);
    EXPECT_LE(timer.RemainingMs(), 60000);
    timer.SetInterval(30000);
    EXPECT_GE(timer.RemainingMs(), 0);
    EXPECT_LE(timer.RemainingMs(), 30000);
    timer.SetEnabled(false);
    EXPECT_EQ(timer.RemainingMs(), -1);
}
