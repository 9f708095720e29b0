#pragma once

#include "ecs/Entity.h"

namespace kelvane {

struct PlayerCombatComponent;
struct World;

// The bow's volley or the staff's fireballs of the current phase, fanned out
// sideways: 0, +s, -s, +2s, -2s...
void FireVolley(World& world, Entity player, PlayerCombatComponent& combat);

// The bow's finisher.
void FireExplosiveArrow(World& world, Entity player, PlayerCombatComponent& combat);

// The staff's finisher and the end of the fire-tornado cast; the meter pays
// for it even below zero.
void SpawnTornado(World& world, Entity player, PlayerCombatComponent& combat);

// Ages the shots in flight and queues the spent ones for removal.
void AgeProjectiles(PlayerCombatComponent& combat, float dt);

// Destroys the queued shots that are still in flight. Every entry leaves the
// queue, so one queued twice, or one already gone, cannot hold it up.
void DestroyPendingProjectiles(World& world, PlayerCombatComponent& combat);

}  // namespace kelvane
