#pragma once

#include "ecs/EntitySet.h"

namespace kelvane {

// A unit of game logic run once per frame over the entities whose signature
// holds every component the system registered for.
class System {
public:
    virtual ~System() = default;

    virtual void Update() = 0;

    // Kept current by the SystemManager; walked in ascending id order.
    EntitySet entities;
};

}  // namespace kelvane
