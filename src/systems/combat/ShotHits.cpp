/*
 * Works out what a player's shot does to the thing it touched. Each handler fetches the shooter's
 * combat record, goes by the target's entity type and pushes an enemy along the shot's flight.
 * None of them destroys the shot itself: an arrow is queued in PendingRemovals, the explosive
 * arrow publishes an explosion and the tornado has its active flag cleared.
 */
#include "systems/combat/ShotHits.h"

#include <glm/geometric.hpp>

#include "ecs/ComponentLookup.h"
#include "ecs/components/EnemyCombatComponent.h"
#include "ecs/components/PlayerCombatComponent.h"
#include "ecs/components/RigidBodyComponent.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "systems/combat/CombatSound.h"
#include "systems/combat/ComboPhase.h"
#include "systems/combat/EnemyHurt.h"
#include "systems/combat/PlayerHits.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr float kShakeTime = 0.3f;
constexpr float kTornadoPush = 20000.0f;
constexpr float kTornadoHitInterval = 0.4f;

float SignOf(float v) {
    // Zero stays zero, so an axis the shot does not fly along gets no push.
    return v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : 0.0f;
}

// Knockback along the shot's flight, k on each axis it moves along.
glm::vec2 PushAlongFlight(World& world, Entity shot, float k) {
    const auto* body = FindComponent<RigidBodyComponent>(world.ecs, shot);
    if (body == nullptr) {
        return {0.0f, 0.0f};
    }
    // The direction comes from the force the shot was given: {-20000, 0} with k = 300 pushes by
    // {-300, 0}.
    return {SignOf(body->Force.x) * k, SignOf(body->Force.y) * k};
}

void Push(Entity target, glm::vec2 force) {
    if (glm::length(force) > 0.0f) {
        Publish(ApplyForceEvent{target, force, 1});
    }
}

bool IsSolid(int type) {
    // Asked for the explosive arrow and the tornado only; a plain arrow is spent on whatever it
    // meets.
    return type == EntityType::Wall || type == EntityType::BreakableWall ||
           type == EntityType::Object;
}

int WeaponDamageOf(const PlayerCombatComponent& combat) {
    // Read when the shot lands, so the phase and weapon of that moment decide the damage, not
    // those it was fired with.
    const AttackSequence& phase = combat.Sequences[static_cast<std::size_t>(combat.CurrentPhase)];
    return combat.Weapon == WeaponKind::Bow ? phase.BowDamage : phase.StaffDamage;
}

float BowKnockbackOf(const PlayerCombatComponent& combat) {
    // Only x is used, as a strength; the direction is left to PushAlongFlight.
    return combat.Sequences[static_cast<std::size_t>(combat.CurrentPhase)].BowKnockbackForce.x;
}

}  // namespace

void ArrowHit(World& world, Entity player, Entity arrow, Entity target) {
    auto* combat = FindComponent<PlayerCombatComponent>(world.ecs, player);
    if (combat == nullptr) {
        return;
    }
    if (EntityTypeOf(world.ecs, target) == EntityType::Enemy) {
        Push(target, PushAlongFlight(world, arrow, BowKnockbackOf(*combat)));
        // Hurt is not tested here, unlike for the sword and the tornado, so several arrows of one
        // volley can each take health.
        if (auto* enemy = FindComponent<EnemyCombatComponent>(world.ecs, target)) {
            enemy->Health -= BoostedDamage(*combat, WeaponDamageOf(*combat));
        }
    }
    // A shot that touches two things may be queued twice, which TakeNextRemoval copes with.
    combat->PendingRemovals.push_back(arrow);
}

void ExplosiveArrowHit(World& world, Entity player, Entity arrow, Entity target) {
    const auto* combat = FindComponent<PlayerCombatComponent>(world.ecs, player);
    if (combat == nullptr) {
        return;
    }
    const int type = EntityTypeOf(world.ecs, target);
    if (type == EntityType::Enemy) {
        Push(target, PushAlongFlight(world, arrow, BowKnockbackOf(*combat)));
    } else if (!IsSolid(type)) {
        // Anything else is passed through and the arrow flies on.
        return;
    }
    // No health is taken here; the event carries the player, not the arrow.
    Publish(ExplosionEvent{player});
}

void TornadoHit(World& world, Entity player, Entity tornado, Entity target) {
    auto* combat = FindComponent<PlayerCombatComponent>(world.ecs, player);
    // The timer must come back to exactly 0 before the next contact counts, and this holds for
    // solids as well as enemies.
    if (combat == nullptr || combat->TornadoHitTimer != 0.0f) {
        return;
    }
    const int type = EntityTypeOf(world.ecs, target);
    auto* enemy = FindComponent<EnemyCombatComponent>(world.ecs, target);
    if (type == EntityType::Enemy && enemy != nullptr && !enemy->Hurt) {
        PlayCombatSound(world, "Assets/SFX/Mob Maybe/MobHurt.wav");
        combat->CameraShakeTimer = kShakeTime;
        Push(target, PushAlongFlight(world, tornado, kTornadoPush));
        PlayCombatSound(world, "Assets/SFX/Caster/FireballHit.wav");
        // Kept before the burn is published, so this hit is judged by the enemy's state on
        // contact, whatever the event's handler does to the debuffs.
        const bool frozen = enemy->Debuffs[DebuffKind::Freeze].Active;
        combat->TornadoHitTimer = kTornadoHitInterval;
        Publish(SetEnemyDebuffEvent{DebuffKind::Burn, target});
        // With a tornado damage of 10, a boosted hit takes 15, frozen or not, and gains no meter;
        // otherwise it takes 10, or 20 from a frozen enemy.
        if (IsBoosted(*combat)) {
            enemy->Health -= BoostedDamage(*combat, kTornadoDamage);
        } else {
            // A frozen enemy shatters for double damage, which ends the
            // freeze.
            enemy->Health -= frozen ? 2 * kTornadoDamage : kTornadoDamage;
            combat->Adrenaline += 5.0f;
        }
        if (frozen) {
            Publish(CleanseEnemyDebuffEvent{DebuffKind::Freeze, target});
        }
        HurtEnemy(world.ecs, target);
    } else if (IsSolid(type)) {
        combat->TornadoActive = false;
    }
}

}  // namespace kelvane
