/*
 * Keeps the debuffs of an enemy, stored in its combat component by kind. ApplyDebuffs acts on what
 * earlier steps have accumulated, and AdvanceDebuffs then moves the clocks and ends what has run
 * out.
 */
#include "systems/enemies/EnemyDebuffs.h"

#include "ecs/ComponentLookup.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/EnemyCombatComponent.h"

namespace kelvane {
namespace {

constexpr int kBurnDamage = 5;
constexpr float kFrozenSpeed = 0.75f;

// Null for an enemy without combat data or a kind outside the array, so callers may pass an
// unchecked kind from an event.
Debuff* DebuffOf(EcsCore& ecs, Entity enemy, int kind) {
    auto* combat = FindComponent<EnemyCombatComponent>(ecs, enemy);
    if (combat == nullptr || kind < 0 || kind >= static_cast<int>(combat->Debuffs.size())) {
        return nullptr;
    }
    return &combat->Debuffs[static_cast<std::size_t>(kind)];
}

}  // namespace

void SetDebuff(EcsCore& ecs, Entity enemy, int kind) {
    if (Debuff* debuff = DebuffOf(ecs, enemy, kind)) {
        debuff->Timer = 0.0f;
        debuff->TickTimer = 0.0f;
        debuff->Active = true;
    }
}

void CleanseDebuff(EcsCore& ecs, Entity enemy, int kind) {
    Debuff* debuff = DebuffOf(ecs, enemy, kind);
    if (debuff == nullptr) {
        return;
    }
    debuff->Active = false;
    debuff->Timer = 0.0f;
    debuff->TickTimer = 0.0f;
    auto* ai = FindComponent<AIComponent>(ecs, enemy);
    // Only freeze changes something outside the debuff itself, so only freeze has something to
    // restore.
    if (kind == DebuffKind::Freeze && ai != nullptr) {
        ai->SpeedFactor = 1.0f;
    }
}

void ApplyDebuffs(EcsCore& ecs, Entity enemy, EnemyCombatComponent& combat) {
    Debuff& burn = combat.Debuffs[DebuffKind::Burn];
    // Resetting the tick here lets AdvanceDebuffs count towards the next one.
    if (burn.Active && burn.TickTimer >= burn.TickInterval) {
        burn.TickTimer = 0.0f;
        combat.Health -= kBurnDamage;
    }
    auto* ai = FindComponent<AIComponent>(ecs, enemy);
    if (combat.Debuffs[DebuffKind::Freeze].Active && ai != nullptr) {
        // Set to a fixed value, not multiplied, so repeating it in each step does not slow the
        // enemy further.
        ai->SpeedFactor = kFrozenSpeed;
    }
}

void AdvanceDebuffs(EcsCore& ecs, Entity enemy, EnemyCombatComponent& combat, float dt) {
    for (int kind = 0; kind < static_cast<int>(combat.Debuffs.size()); ++kind) {
        Debuff& debuff = combat.Debuffs[static_cast<std::size_t>(kind)];
        if (!debuff.Active) {
            continue;
        }
        if (debuff.TickInterval != 0.0f && debuff.TickInterval > debuff.TickTimer) {
            debuff.TickTimer += dt;
        }
        // With a Duration of 1 and steps of 0.25, four calls fill the timer and the fifth
        // cleanses.
        if (debuff.Duration > debuff.Timer) {
            debuff.Timer += dt;
        } else {
            CleanseDebuff(ecs, enemy, kind);
        }
    }
}

}  // namespace kelvane
