/*
 * Staggers an enemy that was hurt and cuts its attack short. HurtEnemy sets the hurt timer,
 * publishes the hit animation that fits the enemy's kind and facing, and passes the component on
 * to InterruptAttack.
 */
#include "systems/combat/EnemyHurt.h"

#include <string>

#include "ecs/ComponentLookup.h"
#include "ecs/components/EnemyCombatComponent.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "systems/combat/AttackPlacement.h"

namespace kelvane {
namespace {

// Enemies turn only left or right.
bool FacesLeft(EcsCore& ecs, Entity enemy) {
    const auto* entity = FindComponent<EntityComponent>(ecs, enemy);
    if (entity == nullptr) {
        // Without an entity component the enemy counts as facing right.
        return false;
    }
    const int facing = FacingState(*entity);
    return facing == EntityState::IdleLeft || facing == EntityState::MoveLeft ||
           facing == EntityState::AttackLeft;
}

std::string HitAnimation(int kind, bool left) {
    // Melee enemies have no prefix, so one facing left gets "HitLeft" and a ranged one
    // "RangedHitLeft"; any kind besides these two uses the "Suicide" set.
    const char* prefix = kind == EnemyKind::Melee    ? ""
                         : kind == EnemyKind::Ranged ? "Ranged"
                                                     : "Suicide";
    return std::string(prefix) + (left ? "HitLeft" : "HitRight");
}

}  // namespace

void InterruptAttack(EnemyCombatComponent& combat) {
    // An enemy that is not attacking keeps its timers.
    if (combat.Attacking) {
        combat.Recovering = true;
        combat.DelayTimer = 0.0f;
        combat.RecoverTimer = combat.RecoverLifetime;
    }
}

void HurtEnemy(EcsCore& ecs, Entity enemy) {
    auto* combat = FindComponent<EnemyCombatComponent>(ecs, enemy);
    if (combat == nullptr) {
        return;
    }
    combat->Hurt = true;
    combat->HurtTimer = combat->HurtDuration;
    Publish(AnimationChange{enemy, HitAnimation(combat->EnemyType, FacesLeft(ecs, enemy))});
    InterruptAttack(*combat);
}

}  // namespace kelvane
