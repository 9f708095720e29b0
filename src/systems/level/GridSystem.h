/*
 * Declares a world system that adds only an Update override.
 */
#pragma once

#include "systems/WorldSystem.h"

namespace kelvane {

class GridSystem : public WorldSystem {
public:
    using WorldSystem::WorldSystem;

    void Update() override;
};

}  // namespace kelvane
