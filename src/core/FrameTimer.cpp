/*
 * Measures the time between frames and derives the fixed-step count and the frame rate from it.
 */
#include "core/FrameTimer.h"

namespace kelvane {

void FrameTimer::Tick(double now, FrameClock& clock) {
    clock.fixedSteps = 0;
    ++framesCounted_;

    // Subtracted in double and narrowed afterwards, because a large clock value held in a float
    // would swallow a small delta.
    clock.deltaTime = static_cast<float>(now - previousFrameTime_);
    if (clock.deltaTime == 0.0f) {
        clock.deltaTime = kMinimumDelta;
    }
    rateTimer_ += clock.deltaTime;
    accumulator_ += clock.deltaTime;

    while (accumulator_ >= clock.fixedDeltaTime) {
        ++clock.fixedSteps;
        accumulator_ -= clock.fixedDeltaTime;
    }
    if (rateTimer_ > kRateInterval) {
        clock.framesPerSecond = static_cast<float>(framesCounted_) / rateTimer_;
        framesCounted_ = 0;
        rateTimer_ -= kRateInterval;
    }
    previousFrameTime_ = now;
}

}  // namespace kelvane
