#pragma once

#include <vector>

#include "ecs/Entity.h"

namespace kelvane {

// The grid map of the current level: its cells, its walls and the breakable
// walls the dungeon counts down.
class GameMap {
public:
    // Forgets everything of the previous scene.
    void Reset() { breakableWalls.clear(); }

    std::vector<Entity> breakableWalls;
};

}  // namespace kelvane
