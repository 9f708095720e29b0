#pragma once

#include <vector>

#include "ecs/Entity.h"

namespace kelvane {

struct PlayerCombatComponent;
struct World;

// The enemies a blast from the centre body reaches: there is no radius, a
// blast reaches exactly the enemies that share a leaf of the collision
// partition with the centre. In a level without a partition the whole level
// is one leaf.
std::vector<Entity> EnemiesInBlast(World& world, Entity centre);

// Pushes the enemy away from the centre and takes the blast's damage from
// it. Returns whether the blast has left it without health.
bool BlastEnemy(World& world, const PlayerCombatComponent& combat, Entity centre, Entity enemy);

}  // namespace kelvane
