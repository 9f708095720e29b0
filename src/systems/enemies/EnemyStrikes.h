#pragma once

#include "ecs/Entity.h"

namespace kelvane {

struct EnemyCombatComponent;
struct World;

// The end of an enemy's wind-up: the melee box swings, the ranged enemy
// shoots; a suicide enemy's damage comes from touching the player.
void Strike(World& world, Entity enemy, EnemyCombatComponent& combat);

// A suicide enemy runs at the player when its attack starts.
void ChargeAtPlayer(World& world, Entity enemy);

// An enemy, its explosion or its projectile has reached the player.
void DamagePlayer(World& world, Entity source, Entity player);

}  // namespace kelvane
