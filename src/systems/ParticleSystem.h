/*
 * Declares the particle system, bound to one World at construction.
 */
#pragma once

#include "systems/WorldSystem.h"

namespace kelvane {

class ParticleSystem : public WorldSystem {
public:
    using WorldSystem::WorldSystem;

    void Update() override;
};

}  // namespace kelvane
