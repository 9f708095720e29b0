#include "input/KeyBindings.h"

namespace kelvane {
namespace {

constexpr std::array<std::string_view, kPlayerActionCount> kPlayerActionNames = {
    "MoveUp", "MoveDown",  "MoveLeft",    "MoveRight",  "Dash",     "Attack",
    "PickUp", "IceShield", "FireTornado", "Adrenaline", "Interact", "Pause",
};

}  // namespace

KeyBindings DefaultKeyBindings() {
    return KeyBindings{{Key::Up, Key::Down, Key::Left, Key::Right, Key::LeftShift, Key::C, Key::Z,
                        Key::Q, Key::W, Key::LeftCtrl, Key::Space, Key::P}};
}

std::optional<PlayerAction> ActionOnKey(const KeyBindings& bindings, KeyCode key) {
    for (std::size_t i = 0; i < bindings.keys.size(); ++i) {
        if (bindings.keys[i] == key) {
            return static_cast<PlayerAction>(i);
        }
    }
    return std::nullopt;
}

void BindKey(KeyBindings& bindings, PlayerAction action, KeyCode key) {
    KeyCode& own = bindings.keys[static_cast<std::size_t>(action)];
    if (const auto holder = ActionOnKey(bindings, key)) {
        bindings.keys[static_cast<std::size_t>(*holder)] = own;
    }
    own = key;
}

std::string_view PlayerActionName(PlayerAction action) {
    return kPlayerActionNames[static_cast<std::size_t>(action)];
}

std::optional<PlayerAction> PlayerActionNamed(std::string_view name) {
    for (std::size_t i = 0; i < kPlayerActionNames.size(); ++i) {
        if (kPlayerActionNames[i] == name) {
            return static_cast<PlayerAction>(i);
        }
    }
    return std::nullopt;
}

}  // namespace kelvane
