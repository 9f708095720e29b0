#pragma once

#include <array>
#include <optional>
#include <string>

namespace kelvane::platform {

// A gamepad in the standard controller layout: buttons A, B, X, Y, left and
// right bumper, Back, Start, Guide, left and right thumb, then the d-pad's
// up, right, down and left; axes left X and Y, right X and Y (down and right
// are positive), then the left and right triggers (-1 at rest, 1 pulled).
struct GamepadReading {
    std::string name;
    std::array<bool, 15> buttons{};
    std::array<float, 6> axes{0.0f, 0.0f, 0.0f, 0.0f, -1.0f, -1.0f};
};

// The first connected gamepad the window system knows a mapping for, as of
// the last event poll; nothing when none is plugged in.
std::optional<GamepadReading> ReadFirstGamepad();

}  // namespace kelvane::platform
