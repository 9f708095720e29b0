#pragma once

#include <span>
#include <string_view>

#include "input/KeyCode.h"

namespace kelvane {

// The keys a player may bind to an action, in the order the settings page
// looks for a pressed one: every key the window system reports but Escape,
// which cancels a rebinding and always opens the pause menu, and the cheat
// keys, which are live in every level.
std::span<const KeyCode> BindableKeys();
bool IsBindable(KeyCode key);

// The key as prompts and the settings page print it ("SPACE", "L SHIFT",
// "C"); empty for a key without a name.
std::string_view KeyName(KeyCode key);

}  // namespace kelvane
