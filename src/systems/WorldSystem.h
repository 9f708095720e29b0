#pragma once

#include "ecs/System.h"

namespace kelvane {

struct World;

// A system of the game: it works on the world it is handed when registered.
class WorldSystem : public System {
public:
    explicit WorldSystem(World& world) : world_(world) {}

protected:
    World& world_;
};

}  // namespace kelvane
