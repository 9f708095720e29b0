#pragma once

#include <optional>

#include "input/GamepadSource.h"

namespace kelvane {

// A pad whose state the test sets between frames; nothing means unplugged.
class ScriptedGamepadSource : public IGamepadSource {
public:
    std::optional<platform::GamepadReading> Read() override { return pad; }

    std::optional<platform::GamepadReading> pad;
};

}  // namespace kelvane
