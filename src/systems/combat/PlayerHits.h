#pragma once

#include "ecs/Entity.h"

namespace kelvane {

struct PlayerCombatComponent;
struct World;

// God mode or adrenaline boost the damage the player deals.
bool IsBoosted(const PlayerCombatComponent& combat);

// God mode or adrenaline raise the damage the player deals by half, rounded
// down.
int BoostedDamage(const PlayerCombatComponent& combat, int damage);

// Fills the meter while it is below its maximum; a gain at or above the
// maximum sets it back to the maximum, so it can stand above it for a while.
void GainMeter(PlayerCombatComponent& combat, float amount);

// The sword's attack box has reached an enemy.
void SwordHit(World& world, Entity player, Entity enemy);

}  // namespace kelvane
