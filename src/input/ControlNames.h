#pragma once

#include <string>

#include "input/GameInput.h"

namespace kelvane {

// What a prompt calls the control of an action: the pad's control when the
// last input came from a pad, else the bound key. Menu hints spell the
// modifier keys out ("LEFT SHIFT"); prompts on the small cards do not.
std::string ControlName(const GameInput& input, PlayerAction action);
std::string SpelledControlName(const GameInput& input, PlayerAction action);

// The four movement controls as one word: "ARROWS", "STICK", or their
// names one after another ("W S A D").
std::string MovementControlsName(const GameInput& input);

// Whether a prompt must print its controls: it shows the shipped keys in
// its art, which are wrong once the player moved one or plays with a pad.
bool PromptArtIsWrong(const GameInput& input, std::initializer_list<PlayerAction> actions);

}  // namespace kelvane
