#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kelvane {

class GameInput;
struct World;

// What the game's scripts act on: the world, and what only the engine above
// knows: the scenes opened before the current one and the current scene's
// place among the cutscenes.
struct ScriptContext {
    World& world;
    // The scene open before the current one, and the one before that.
    std::function<std::string()> previousScene;
    std::function<std::string()> sceneBeforePrevious;
    // The current scene's position (from 1) in the cutscene list; 0 when it
    // is not a cutscene.
    std::function<std::uint64_t()> cutsceneKind;
    // The player's keys and last device, which prompts name; null where
    // there is no game input.
    const GameInput* input = nullptr;
};

}  // namespace kelvane
