#pragma once

#include "ecs/Entity.h"

namespace kelvane {

struct World;

// The attack of the current combo phase in one step: the sword's hit checks
// and wall checks, the bow's and staff's shots.
void RunPlayerAttack(World& world, Entity player);

// The attack state, animation and swing sound of the current phase.
void PresentAttack(World& world, Entity player);

}  // namespace kelvane
