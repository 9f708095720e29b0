#pragma once

#include <string_view>

#include "input/GamepadBindings.h"

namespace kelvane {

// The first pad control bound to the key, as prompts print it ("X", "RB",
// "D-PAD UP", "RT"); empty when no control presses the key.
std::string_view PadControlName(const GamepadBindings& bindings, KeyCode key);

}  // namespace kelvane
