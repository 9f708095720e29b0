#pragma once

namespace kelvane {

// Timing shared by all systems. Timers inside the fixed-step block count down
// by the fixed delta time; renderer, cameras and audio use the frame's delta.
struct FrameClock {
    float totalTime = 0.0f;
    float deltaTime = 0.0f;
    float fixedDeltaTime = 1.0f / 60.0f;
    int fixedSteps = 0;
    float framesPerSecond = 0.0f;
};

}  // namespace kelvane
