#pragma once

#include <string>
#include <vector>

#include "input/KeyCode.h"

namespace kelvane {

// Which keys each gamepad control stands for. A pad drives the game by
// pressing the keys its controls are bound to, so every scene's key bindings
// and gates apply to it unchanged.
struct GamepadBindings {
    struct Button {
        int button = 0;
        KeyCode key = 0;
        bool operator==(const Button&) const = default;
    };
    // A stick or trigger axis past the threshold presses its key on that side;
    // 0 binds nothing.
    struct Axis {
        int axis = 0;
        KeyCode negative = 0;
        KeyCode positive = 0;
        bool operator==(const Axis&) const = default;
    };

    std::vector<Button> buttons;
    std::vector<Axis> axes;
    float threshold = 0.5f;

    bool operator==(const GamepadBindings&) const = default;
};

// A: confirm (Enter, Space); B: back (the Back key, which steps back where
// Escape does but never quits the game); X: attack; Y: pick up; bumpers:
// adrenaline and dash; triggers: ice shield and fire tornado; Start: pause;
// d-pad and left stick: the arrows.
GamepadBindings DefaultGamepadBindings();

// The bindings of the file; the defaults when it is missing or unreadable,
// with a warning for the latter. A pad never stops the game.
GamepadBindings LoadGamepadBindings(const std::string& path);

}  // namespace kelvane
