/*
 * Handles enemy shots from firing to burst. A shot is an entity of its own, also listed in its
 * shooter's Projectiles, where its age is kept. Spent shots go through PendingRemovals and are
 * burst from there; once the shooter is gone, AgeOrphans does the ageing and bursting directly.
 * The Death state marks a shot that has already burst, which makes bursting it again harmless.
 */
#include "systems/enemies/EnemyProjectiles.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "ecs/ComponentLookup.h"
#include "ecs/components/AnimationComponent.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/EnemyCombatComponent.h"
#include "ecs/components/RigidBodyComponent.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "systems/combat/ShotQueue.h"
#include "systems/combat/SpawnedBody.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr float kShotForce = 2000.0f;

// Towards the player's collider; none when there is no player to aim at, or
// when it stands right on the shot point.
glm::vec2 AimAtPlayer(World& world, glm::vec2 from) {
    const Entity player = world.ecs.GetPlayer();
    const auto* collider =
        IsLive(world, player) ? FindComponent<ColliderComponent>(world.ecs, player) : nullptr;
    // A zero vector has no direction, and normalizing it would yield NaN.
    if (collider == nullptr || glm::length(collider->Box.Pivot - from) == 0.0f) {
        return {0.0f, 0.0f};
    }
    // A player 30 to the right and 40 along y gives the direction (0.6, 0.8) and so a force of
    // (1200, 1600).
    return glm::normalize(collider->Box.Pivot - from) * kShotForce;
}

// The type is checked as well as the life, so an id that now belongs to some other kind of entity
// is not treated as a shot.
bool IsFlying(World& world, Entity projectile) {
    return IsLive(world, projectile) &&
           EntityTypeOf(world.ecs, projectile) == EntityType::EnemyProjectile &&
           EntityStateOf(world.ecs, projectile) != EntityState::Death;
}

}  // namespace

void FireEnemyProjectile(World& world, EnemyCombatComponent& combat) {
    const glm::vec2 force = AimAtPlayer(world, combat.Shotpoint);
    const Entity shot = SpawnBody(world, {.type = EntityType::EnemyProjectile,
                                          .position = combat.Shotpoint,
                                          .scale = {90.0f, 100.0f},
                                          .colliderScale = {40.0f, 40.0f},
                                          .maxVelocity = {400.0f, 400.0f},
                                          .force = force,
                                          .animated = true});
    // A shot with no sideways force, including one with no target, uses the right-hand animation.
    Publish(AnimationChange{shot, force.x >= 0.0f ? "ProjectileRight" : "ProjectileLeft"});
    // The list entry is what ages the shot and lets OwnerOfProjectile trace it back to this enemy.
    combat.Projectiles.push_back({shot, 0.0f, combat.ProjectileLifetime});
}

void AgeEnemyProjectiles(EnemyCombatComponent& combat, float dt) {
    AgeShots(combat.Projectiles, combat.PendingRemovals, dt);
}

void BurstPendingProjectiles(World& world, EnemyCombatComponent& combat) {
    while (const std::optional<Entity> shot =
               TakeNextRemoval(combat.Projectiles, combat.PendingRemovals)) {
        BurstProjectile(world, *shot);
    }
}

void BurstProjectile(World& world, Entity projectile) {
    if (!IsFlying(world, projectile)) {
        return;
    }
    // Both are cleared: without force the shot gains no speed, and without velocity it does not
    // drift on during the burst.
    if (auto* body = FindComponent<RigidBodyComponent>(world.ecs, projectile)) {
        body->Force = {0.0f, 0.0f};
        body->Velocity = {0.0f, 0.0f};
    }
    // From here on IsFlying is false, so a second call returns early and AgeOrphans drops the
    // shot.
    world.ecs.GetComponent<EntityComponent>(projectile).CurrentState = EntityState::Death;
    if (auto* animation = FindComponent<AnimationComponent>(world.ecs, projectile)) {
        animation->DestroyAtEnd = true;
    }
    // Both sides burst with the same animation.
    Publish(AnimationChange{projectile, "ExplodeLeft"});
}

// Searches the shot lists of all live enemies, as the shot itself does not record its shooter.
Entity OwnerOfProjectile(World& world, Entity projectile) {
    for (const auto& [entity, type] : world.entityTypes) {
        const auto* combat = type == EntityType::Enemy && IsLive(world, entity)
                                 ? FindComponent<EnemyCombatComponent>(world.ecs, entity)
                                 : nullptr;
        if (combat == nullptr) {
            continue;
        }
        const auto& shots = combat->Projectiles;
        if (std::any_of(shots.begin(), shots.end(),
                        [projectile](const LiveProjectile& p) { return p.entity == projectile; })) {
            return entity;
        }
    }
    return kNoEntity;
}

void AgeOrphans(World& world, std::vector<LiveProjectile>& orphans, float dt) {
    for (LiveProjectile& shot : orphans) {
        shot.Age += dt;
        if (shot.Age >= shot.Lifetime) {
            BurstProjectile(world, shot.entity);
        }
    }
    // Also drops shots that burst earlier, for example on hitting something, before their time was
    // up.
    std::erase_if(orphans, [&world](const LiveProjectile& shot) {
        return shot.Age >= shot.Lifetime || !IsFlying(world, shot.entity);
    });
}

}  // namespace kelvane
