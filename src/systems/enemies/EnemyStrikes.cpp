/*
 * Turns enemy attacks into their effects. Strike and ChargeAtPlayer are called by the combat
 * system as an attack unfolds, while DamagePlayer handles contact and sends it on by source:
 * projectiles to ProjectileReaches, enemies to EnemyReaches. Both check the player's protection
 * first and the ice shield second, and end in HurtPlayer, which takes the health and starts the
 * hurt time. Spent shots and exploded enemies are only marked here; the combat system's next steps
 * burst or kill them.
 */
#include "systems/enemies/EnemyStrikes.h"

#include <glm/geometric.hpp>
#include <string>

#include "ecs/ComponentLookup.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/EnemyCombatComponent.h"
#include "ecs/components/PlayerCombatComponent.h"
#include "ecs/components/RigidBodyComponent.h"
#include "ecs/components/TransformComponent.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "systems/combat/AttackPlacement.h"
#include "systems/combat/CombatSound.h"
#include "systems/enemies/EnemyDebuffs.h"
#include "systems/enemies/EnemyProjectiles.h"
#include "world/EntityDirection.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr float kShakeTime = 0.3f;
constexpr float kChargeForce = 2000.0f;
constexpr float kHitKnockback = 30000.0f;
constexpr int kMeleeDamage = 10;
constexpr int kExplosionDamage = 15;
constexpr int kProjectileDamage = 5;
// Applied while the player's adrenaline is active, see TakenDamage.
constexpr float kDamageTakenFactor = 2.0f;

// Two bodies on the same spot give no direction to push in.
glm::vec2 Away(glm::vec2 from, glm::vec2 to, float strength) {
    const glm::vec2 d = to - from;
    return glm::length(d) > 0.0f ? glm::normalize(d) * strength : glm::vec2{0.0f, 0.0f};
}

// Hurt is among these, so one hit shields the player from further hits until its hurt time is
// over.
bool IsProtected(const PlayerCombatComponent& player) {
    return player.Invulnerable || player.Dashing || player.Hurt;
}

// The ice shield takes the hit instead; its last hit breaks it.
bool ShieldAbsorbs(Entity player, PlayerCombatComponent& combat) {
    if (!combat.IceShieldActive) {
        return false;
    }
    // Counted before the comparison, so the hit that reaches the maximum is still absorbed and
    // breaks the shield at the same time.
    ++combat.IceShieldHits;
    if (combat.IceShieldHits >= kIceShieldMaximumHits) {
        Publish(breakIceShieldEvent{player});
    }
    return true;
}

// Does not check protection or the shield itself; callers must have done so.
void HurtPlayer(World& world, Entity player, PlayerCombatComponent& combat, int damage,
                glm::vec2 knockback) {
    combat.Health -= DamageTaken(world.options, damage);
    // Makes IsProtected true at once, so a second contact in the same step does no damage.
    combat.Hurt = true;
    combat.HurtTimer = combat.HurtDuration;
    Publish(PhaseResetEvent{player});
    // A player who has never moved faces the camera, as it stands at start.
    const auto* entity = FindComponent<EntityComponent>(world.ecs, player);
    const std::string_view direction =
        entity != nullptr ? DirectionOfState(FacingState(*entity)) : std::string_view{};
    Publish(AnimationChange{player, "Hit" + std::string(direction.empty() ? "Down" : direction)});
    // Picks one of five sounds, numbered 1 to 5.
    const int sound = world.random.Next() % 5 + 1;
    PlayCombatSound(world, "Assets/SFX/PlayerSounds/PlayerHurt" + std::to_string(sound) + ".wav");
    // Bodies on the same spot, or a shot without knockback, give a zero vector, and then no force
    // is sent.
    if (glm::length(knockback) > 0.0f) {
        Publish(ApplyForceEvent{player, knockback, 1});
    }
}

// With adrenaline, a melee hit of 10 becomes 20 and an explosion of 15 becomes 30.
int TakenDamage(const PlayerCombatComponent& combat, int damage) {
    return combat.AdrenalineActive
               ? static_cast<int>(static_cast<float>(damage) * kDamageTakenFactor)
               : damage;
}

void EnemyReaches(World& world, Entity enemy, EnemyCombatComponent& attacker, Entity player,
                  PlayerCombatComponent& combat) {
    const glm::vec2 from = world.ecs.GetComponent<TransformComponent>(enemy).Position;
    const glm::vec2 to = world.ecs.GetComponent<TransformComponent>(player).Position;
    // A suicide enemy that is already in its Death state no longer explodes.
    const bool explodes = attacker.EnemyType == EnemyKind::Other &&
                          EntityStateOf(world.ecs, enemy) != EntityState::Death;
    // Protection spares the player, not a suicide enemy that touches it.
    if ((explodes && attacker.Exploded) || (!explodes && IsProtected(combat))) {
        return;
    }
    if (explodes) {
        attacker.CameraShakeTimer = kShakeTime;
    }
    if (!IsProtected(combat)) {
        if (ShieldAbsorbs(player, combat)) {
            // Hitting the shield freezes the attacker, whatever its kind.
            SetDebuff(world.ecs, enemy, DebuffKind::Freeze);
        } else {
            HurtPlayer(world, player, combat,
                       TakenDamage(combat, explodes ? kExplosionDamage : kMeleeDamage),
                       Away(from, to, kHitKnockback));
        }
    }
    if (explodes) {
        PlayCombatSound(world, "Assets/SFX/Mob Maybe/SuicideMobExplosion.wav");
        // Die sees the empty health in Update and, because Exploded is set, picks the explosion
        // animation over the plain death. Both have to be set together.
        attacker.Health = 0;
        attacker.Exploded = true;
    }
}

// Zero stays zero, so a shot flying straight along one axis does not push along the other.
float SignOf(float v) {
    return v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : 0.0f;
}

// A shot that hits anything is spent; one whose enemy has gone bursts at
// once, as there is no one left to spend it.
void ProjectileReaches(World& world, Entity projectile, Entity target) {
    const Entity owner = OwnerOfProjectile(world, projectile);
    auto* combat = FindComponent<PlayerCombatComponent>(world.ecs, target);
    // The order matters: ShieldAbsorbs counts a hit, so it may run only for a player who is not
    // protected already.
    if (combat != nullptr && EntityTypeOf(world.ecs, target) == EntityType::Player &&
        !IsProtected(*combat) && !ShieldAbsorbs(target, *combat)) {
        const auto* shooter =
            owner != kNoEntity ? FindComponent<EnemyCombatComponent>(world.ecs, owner) : nullptr;
        // Only the x of the knockback force is used, as the strength on both axes. With 500 and a
        // flight of (1200, -1600) the push is (500, -500).
        const float k = shooter != nullptr ? shooter->RangedKnockbackForce.x : 0.0f;
        const auto* body = FindComponent<RigidBodyComponent>(world.ecs, projectile);
        const glm::vec2 flight = body != nullptr ? body->Force : glm::vec2{0.0f, 0.0f};
        HurtPlayer(world, target, *combat, kProjectileDamage,
                   {SignOf(flight.x) * k, SignOf(flight.y) * k});
    }
    if (owner == kNoEntity) {
        BurstProjectile(world, projectile);
    } else {
        // Only queued here; BurstPendingProjectiles takes it from the owner's list and bursts it.
        world.ecs.GetComponent<EnemyCombatComponent>(owner).PendingRemovals.push_back(projectile);
    }
}

}  // namespace

void Strike(World& world, Entity enemy, EnemyCombatComponent& combat) {
    switch (combat.EnemyType) {
        case EnemyKind::Melee:
            PlayCombatSound(world, "Assets/SFX/Mob Maybe/heavymobattack.wav");
            combat.CameraShakeTimer = kShakeTime;
            // The swing does no damage by itself. It only announces the attack box, which
            // PlaceAttackGeometry has placed earlier in the step.
            Publish(EnemyAttackBoxCollisionEvent{enemy});
            break;
        case EnemyKind::Ranged:
            FireEnemyProjectile(world, combat);
            break;
        default:
            break;
    }
}

void ChargeAtPlayer(World& world, Entity enemy) {
    const Entity player = world.ecs.GetPlayer();
    // The id is checked for range and life first, as there may be no player.
    const auto* collider = player < MAX_ENTITIES && world.ecs.IsAlive(player)
                               ? FindComponent<ColliderComponent>(world.ecs, player)
                               : nullptr;
    const auto* transform = FindComponent<TransformComponent>(world.ecs, enemy);
    if (collider == nullptr || transform == nullptr) {
        return;
    }
    // The direction is fixed when the attack starts; this call does not follow the player
    // afterwards.
    const glm::vec2 force = Away(transform->Position, collider->Box.Pivot, kChargeForce);
    if (glm::length(force) > 0.0f) {
        Publish(SetForceEvent{enemy, force});
    }
}

void DamagePlayer(World& world, Entity source, Entity player) {
    // Handled first, since a projectile needs neither transform; its push comes from its own
    // force.
    if (EntityTypeOf(world.ecs, source) == EntityType::EnemyProjectile) {
        ProjectileReaches(world, source, player);
        return;
    }
    auto* combat = FindComponent<PlayerCombatComponent>(world.ecs, player);
    // EnemyReaches reads both transforms without checking, so both must exist by then.
    if (combat == nullptr || !world.ecs.HasComponent<TransformComponent>(player) ||
        !world.ecs.HasComponent<TransformComponent>(source)) {
        return;
    }
    const int type = EntityTypeOf(world.ecs, source);
    auto* attacker = FindComponent<EnemyCombatComponent>(world.ecs, source);
    // Inactive enemies do no damage on touch.
    if (type == EntityType::Enemy && attacker != nullptr &&
        EntityStateOf(world.ecs, source) != EntityState::Inactive) {
        EnemyReaches(world, source, *attacker, player, *combat);
    }
}

}  // namespace kelvane
