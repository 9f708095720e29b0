/*
 * Per-entity playback state of an animation: a named state, a frame position, a timer and
 * switches, all with defaults.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvane {

struct AnimationComponent {
    static constexpr std::string_view kName = "AnimationComponent";

    std::string AnimationState = "Idle";
    std::uint64_t FrameIndex = 0;
    float Timer = 0.5f;
    bool Halt = false;
    bool PlayOnce = false;
    bool Ended = false;
    bool DestroyAtEnd = false;
    bool Reverse = false;
    bool Blank = false;
    bool Stopped = false;

    // Covers the running values too, so two records differing only in Timer are unequal.
    bool operator==(const AnimationComponent&) const = default;
};

}  // namespace kelvane
