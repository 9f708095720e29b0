/*
 * Declares a WorldSystem with an update step and one event method, constructed through the
 * inherited constructors.
 */
#pragma once

#include "events/Events.h"
#include "systems/WorldSystem.h"

namespace kelvane {

class AISystem : public WorldSystem {
public:
    using WorldSystem::WorldSystem;

    void Update() override;
    bool OnPathFind(const PathFindEvent& event);
};

}  // namespace kelvane
