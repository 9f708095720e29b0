#pragma once

#include "world/FrameClock.h"

namespace kelvane {

// Turns wall time into the frame clock's delta time, the number of fixed steps
// to run this frame, and the frames-per-second figure.
class FrameTimer {
public:
    // The catch-up after a long frame is bounded so that slow frames cannot
    // snowball into ever more simulation work; the excess time is dropped.
    static constexpr int kMaxFixedSteps = 10;
    static constexpr float kRateInterval = 0.25f;
    static constexpr float kMinimumDelta = 0.0001f;

    // Takes `now` (seconds) as the start of the frame before the first one.
    void Start(double now) { previousFrameTime_ = now; }

    // Measures the frame that starts at `now`. A delta of exactly 0 is
    // replaced so that no system ever divides by a zero frame time.
    void Tick(double now, FrameClock& clock);

private:
    double previousFrameTime_ = 0.0;
    float accumulator_ = 0.0f;
    float rateTimer_ = 0.0f;
    int framesCounted_ = 0;
};

}  // namespace kelvane
