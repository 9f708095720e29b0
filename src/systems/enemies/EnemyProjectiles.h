#pragma once

#include <vector>

#include "ecs/Entity.h"
#include "ecs/components/LiveProjectile.h"

namespace kelvane {

struct EnemyCombatComponent;
struct World;

// A ranged enemy's shot at the player, from its shot point.
void FireEnemyProjectile(World& world, EnemyCombatComponent& combat);

// Ages the enemy's shots and queues the spent ones for removal.
void AgeEnemyProjectiles(EnemyCombatComponent& combat, float dt);

// Bursts the queued shots that are still in flight. Every entry leaves the
// queue, so one queued twice, or one already gone, cannot hold it up.
void BurstPendingProjectiles(World& world, EnemyCombatComponent& combat);

// The shot stops and plays its burst; it goes when that has played.
void BurstProjectile(World& world, Entity projectile);

// The enemy whose shot this is, or kNoEntity once that enemy is gone.
Entity OwnerOfProjectile(World& world, Entity projectile);

// Shots whose enemy has gone still burst when their time is up.
void AgeOrphans(World& world, std::vector<LiveProjectile>& orphans, float dt);

}  // namespace kelvane
