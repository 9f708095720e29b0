#pragma once

#include <optional>

#include "platform/Gamepad.h"

namespace kelvane {

// Where the gamepad state comes from: the window system in the program, a
// script of readings in tests.
class IGamepadSource {
public:
    virtual ~IGamepadSource() = default;
    // The pad's state now, or nothing while no pad is plugged in.
    virtual std::optional<platform::GamepadReading> Read() = 0;
};

class DeviceGamepadSource : public IGamepadSource {
public:
    std::optional<platform::GamepadReading> Read() override { return platform::ReadFirstGamepad(); }
};

}  // namespace kelvane
