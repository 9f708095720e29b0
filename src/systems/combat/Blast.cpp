/*
 * Works out which enemies a blast reaches and applies its push and damage to them one at a time.
 * EnemiesInBlast collects the live enemies, lends them to the collision partition for a single
 * query around the centre and returns the enemies found there. Callers then hand each one to
 * BlastEnemy, which reads both transforms unchecked, so the centre and the enemy must still have
 * theirs at that point.
 */
#include "systems/combat/Blast.h"

#include <glm/geometric.hpp>

#include "ecs/ComponentLookup.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/EnemyCombatComponent.h"
#include "ecs/components/PlayerCombatComponent.h"
#include "ecs/components/TransformComponent.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "systems/combat/PlayerHits.h"
#include "systems/combat/SpawnedBody.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr float kBlastPush = 50000.0f;

bool IsBody(World& world, Entity entity) {
    return IsLive(world, entity) && world.ecs.HasComponent<TransformComponent>(entity) &&
           world.ecs.HasComponent<ColliderComponent>(entity);
}

// The type map alone does not decide: an entry also has to be a live entity with a transform and a
// collider, and the entity itself must still report the enemy type.
std::vector<Entity> LiveEnemies(World& world) {
    std::vector<Entity> enemies;
    for (const auto& [entity, type] : world.entityTypes) {
        if (type == EntityType::Enemy && IsBody(world, entity) &&
            EntityTypeOf(world.ecs, entity) == EntityType::Enemy) {
            enemies.push_back(entity);
        }
    }
    return enemies;
}

}  // namespace

std::vector<Entity> EnemiesInBlast(World& world, Entity centre) {
    std::vector<Entity> enemies = LiveEnemies(world);
    CollisionPartition& partition = world.collisionPartition;
    // A centre without a body reaches nobody, whether or not there is a partition.
    if (!IsBody(world, centre) || !partition.IsEnabled()) {
        return IsBody(world, centre) ? enemies : std::vector<Entity>{};
    }
    partition.Insert(centre);
    for (const Entity enemy : enemies) {
        partition.Insert(enemy);
    }
    std::vector<Entity> reached;
    for (const Entity found : partition.Query(centre)) {
        if (found != centre && EntityTypeOf(world.ecs, found) == EntityType::Enemy) {
            reached.push_back(found);
        }
    }
    // The enemies were inserted for this one query, so they are taken out again before the result
    // is returned.
    for (const Entity enemy : enemies) {
        partition.Remove(enemy);
    }
    // The player stays for the rest of the collision step; a shot is never
    // a member of the partition.
    if (EntityTypeOf(world.ecs, centre) != EntityType::Player) {
        partition.Remove(centre);
    }
    return reached;
}

bool BlastEnemy(World& world, const PlayerCombatComponent& combat, Entity centre, Entity enemy) {
    const glm::vec2 from = world.ecs.GetComponent<TransformComponent>(centre).Position;
    const glm::vec2 to = world.ecs.GetComponent<TransformComponent>(enemy).Position;
    // An enemy right on the centre has no direction to be pushed in.
    if (glm::length(to - from) > 0.0f) {
        // The push has the same strength at any distance: from (0, 0) to an enemy at (30, 40) the
        // direction is (0.6, 0.8), which gives a force of (30000, 40000).
        Publish(ApplyForceEvent{enemy, glm::normalize(to - from) * kBlastPush, 1});
    }
    // The push is already published here, so an enemy without a combat component is still pushed
    // but never counts as killed.
    auto* target = FindComponent<EnemyCombatComponent>(world.ecs, enemy);
    if (target == nullptr) {
        return false;
    }
    // Health may drop below zero, which is why the kill test is "at most 0" and not "equal to 0".
    target->Health -= BoostedDamage(combat, kExplosiveArrowDamage);
    return target->Health <= 0;
}

}  // namespace kelvane
