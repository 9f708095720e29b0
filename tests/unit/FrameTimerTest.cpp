/*
 * Drives a frame timer with hand-picked absolute times and checks what a tick writes into the
 * clock: the frame's delta, the number of fixed steps to run and a frame rate. Start sets the time
 * that the first Tick measures from, so it has to come first.
 */
#include <gtest/gtest.h>

#include "core/FrameTimer.h"

namespace kelvane {
namespace {

TEST(FrameTimerTest, CountsWholeStepsAndKeepsTheRemainder) {
    FrameClock clock;
    FrameTimer timer;
    timer.Start(0.0);
    timer.Tick(0.2, clock);  // twelve steps of time, the loop caps them later
    EXPECT_EQ(clock.fixedSteps, 12);
    EXPECT_NEAR(clock.deltaTime, 0.2f, 1e-6f);

    // This tick leaves half a step over. The next one adds 0.51 of a step, and 0.5 + 0.51 passes
    // one whole step.
    timer.Tick(0.2 + clock.fixedDeltaTime * 0.5, clock);
    EXPECT_EQ(clock.fixedSteps, 0) << "half a step of time runs nothing";
    timer.Tick(0.2 + clock.fixedDeltaTime * 1.01, clock);
    EXPECT_EQ(clock.fixedSteps, 1) << "the remainder carries over";
}

TEST(FrameTimerTest, AZeroDeltaBecomesATenthOfAMillisecond) {
    FrameClock clock;
    FrameTimer timer;
    timer.Start(1.0);
    timer.Tick(1.0, clock);
    EXPECT_FLOAT_EQ(clock.deltaTime, FrameTimer::kMinimumDelta);
}

TEST(FrameTimerTest, ExactlyOneStepOfTimeGivesOneStepEveryFrame) {
    FrameClock clock;
    FrameTimer timer;
    double now = 0.0;
    timer.Start(now);
    for (int frame = 0; frame < 10000; ++frame) {
        now += clock.fixedDeltaTime;
        timer.Tick(now, clock);
        // The sum in now gathers rounding errors over the frames, and these must not tip a frame
        // to zero or two steps.
        ASSERT_EQ(clock.fixedSteps, 1) << "frame " << frame;
    }
}

TEST(FrameTimerTest, FramesPerSecondRefreshesEveryQuarterSecond) {
    FrameClock clock;
    FrameTimer timer;
    timer.Start(0.0);
    timer.Tick(0.1, clock);
    timer.Tick(0.2, clock);
    EXPECT_EQ(clock.framesPerSecond, 0.0f) << "not refreshed before a quarter second";
    timer.Tick(0.3, clock);
    EXPECT_NEAR(clock.framesPerSecond, 10.0f, 1e-3f) << "3 frames over 0.3 s";
    timer.Tick(0.4, clock);
    EXPECT_NEAR(clock.framesPerSecond, 10.0f, 1e-3f) << "kept until the next refresh";
}

}  // namespace
}  // namespace kelvane
