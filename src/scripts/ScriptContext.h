#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kelvane {

struct World;

// What the game's scripts act on: the world, and what only the engine above
// knows or does: the scenes opened before the current one, the current
// scene's place among the cutscenes, and the level camera's shake.
struct ScriptContext {
    World& world;
    // The scene open before the current one, and the one before that.
    std::function<std::string()> previousScene;
    std::function<std::string()> sceneBeforePrevious;
    // The current scene's position (from 1) in the cutscene list; 0 when it
    // is not a cutscene.
    std::function<std::uint64_t()> cutsceneKind;
    std::function<void(float, float)> shakeCamera;
};

}  // namespace kelvane
