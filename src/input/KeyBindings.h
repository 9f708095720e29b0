#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "input/KeyCode.h"

namespace kelvane {

// The actions a player can bind to a key of their own. Menu keys (the arrows,
// Enter, Escape in menus) stay fixed, so a player can always find the way back.
enum class PlayerAction {
    MoveUp,
    MoveDown,
    MoveLeft,
    MoveRight,
    Dash,
    Attack,
    PickUp,
    IceShield,
    FireTornado,
    Adrenaline,
    Interact,
    Pause,
};

inline constexpr std::size_t kPlayerActionCount = 12;

// One key for each player action; every action always has one, and no two
// share a key.
struct KeyBindings {
    std::array<KeyCode, kPlayerActionCount> keys{};

    KeyCode KeyOf(PlayerAction action) const { return keys[static_cast<std::size_t>(action)]; }

    bool operator==(const KeyBindings&) const = default;
};

// The shipped bindings: the arrows, Left Shift, C, Z, Q, W, Left Ctrl, Space, P.
KeyBindings DefaultKeyBindings();

// The action bound to the key, if any.
std::optional<PlayerAction> ActionOnKey(const KeyBindings& bindings, KeyCode key);

// Binds the key to the action. Where another action holds the key, the two
// swap: it takes the action's old key, so no action is ever left without one
// and no key ever means two.
void BindKey(KeyBindings& bindings, PlayerAction action, KeyCode key);

// The action's name as the settings file writes it ("MoveUp", "Attack", ...).
std::string_view PlayerActionName(PlayerAction action);
std::optional<PlayerAction> PlayerActionNamed(std::string_view name);

}  // namespace kelvane
