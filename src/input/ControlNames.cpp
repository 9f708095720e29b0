/*
 * Chooses the words that prompts use for controls. Each function first asks whether the last input
 * came from a pad, and otherwise reads the player's key bindings, in places comparing them with
 * the shipped ones.
 */
#include "input/ControlNames.h"

#include "input/KeyNames.h"
#include "input/PadControlNames.h"

namespace kelvane {
namespace {

constexpr PlayerAction kMovement[] = {PlayerAction::MoveUp, PlayerAction::MoveDown,
                                      PlayerAction::MoveLeft, PlayerAction::MoveRight};

std::string Spelled(KeyCode key) {
    switch (key) {
        case Key::LeftShift:
            return "LEFT SHIFT";
        case Key::RightShift:
            return "RIGHT SHIFT";
        case Key::LeftCtrl:
            return "LEFT CTRL";
        case Key::RightCtrl:
            return "RIGHT CTRL";
        default:
            // Other keys read the same in both spellings.
            return std::string(KeyName(key));
    }
}

}  // namespace

std::string ControlName(const GameInput& input, PlayerAction action) {
    if (input.LastInputFromPad()) {
        // The pad's control is looked up by the action's shipped key, not the player's, so
        // rebinding a key on the keyboard leaves the pad's name unchanged.
        return std::string(PadControlName(input.padBindings, DefaultKeyBindings().KeyOf(action)));
    }
    return std::string(KeyName(input.keyBindings.KeyOf(action)));
}

std::string SpelledControlName(const GameInput& input, PlayerAction action) {
    if (input.LastInputFromPad()) {
        return ControlName(input, action);
    }
    return Spelled(input.keyBindings.KeyOf(action));
}

std::string MovementControlsName(const GameInput& input) {
    if (input.LastInputFromPad()) {
        return "STICK";
    }
    const KeyBindings shipped = DefaultKeyBindings();
    bool arrows = true;
    for (const PlayerAction action : kMovement) {
        // One moved key is enough to clear this, and then all four are named, even those still on
        // their shipped key.
        arrows = arrows && input.keyBindings.KeyOf(action) == shipped.KeyOf(action);
    }
    if (arrows) {
        return "ARROWS";
    }
    std::string names;
    for (const PlayerAction action : kMovement) {
        // Names follow the order of kMovement: up, down, left, right.
        names += (names.empty() ? "" : " ") + std::string(KeyName(input.keyBindings.KeyOf(action)));
    }
    return names;
}

bool PromptArtIsWrong(const GameInput& input, std::initializer_list<PlayerAction> actions) {
    if (input.LastInputFromPad()) {
        // With a pad this holds even for an empty list of actions.
        return true;
    }
    const KeyBindings shipped = DefaultKeyBindings();
    for (const PlayerAction action : actions) {
        if (input.keyBindings.KeyOf(action) != shipped.KeyOf(action)) {
            return true;
        }
    }
    return false;
}

}  // namespace kelvane
