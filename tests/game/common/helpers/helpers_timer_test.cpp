/*
 * Checks the countdown timer, which moves only when Tick is given a time step, so no real clock is
 * involved. Start sets the duration and clears the elapsed time, Tick adds to it until the
 * duration is reached, and Completed then fires once.
 */
#include <gtest/gtest.h>

#include "game/common/helpers/Timer.h"

namespace {

TEST(HelpersTimer, CompletesOnceWhenTheTickedTimeReachesTheDuration) {
    Timer timer;
    int completed = 0;
    timer.Completed.Add([&] { ++completed; });

    timer.Start(1.0f);
    EXPECT_TRUE(timer.IsStarted());
    EXPECT_EQ(timer.Time(), 1.0f);
    // These steps are exact in binary, so their sum meets the duration without rounding and can be
    // compared with EXPECT_EQ.
    timer.Tick(0.5f);
    timer.Tick(0.25f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(timer.ElapsedTime(), 0.75f);
    timer.Tick(0.25f);  // exactly the duration
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(timer.IsStarted());

    timer.Tick(5.0f);  // stopped: nothing moves
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(timer.ElapsedTime(), 1.0f);
}

TEST(HelpersTimer, StartResetsAndStopHolds) {
    Timer timer;
    int completed = 0;
    timer.Completed.Add([&] { ++completed; });
    timer.Start(2.0f);
    timer.Tick(1.5f);
    timer.Stop();
    // Had the timer still been running, 1.5 + 1 would have passed the duration of 2 and fired.
    timer.Tick(1.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(timer.ElapsedTime(), 1.5f);

    timer.Start(0.5f);
    EXPECT_EQ(timer.ElapsedTime(), 0.0f);
    timer.Tick(0.7f);
    EXPECT_EQ(completed, 1);
}

TEST(HelpersTimer, TicksWithoutListenersJustStop) {
    Timer timer;
    // A zero duration is reached by a zero step, and firing with no listeners must be harmless.
    timer.Start(0.0f);
    timer.Tick(0.0f);
    EXPECT_FALSE(timer.IsStarted());
}

}  // namespace
