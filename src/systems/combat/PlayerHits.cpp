/*
 * Turns the touch of the sword into damage, knockback, meter gain and the enemy's hurt state.
 * SwordHit takes its numbers from the player's current combo phase and notes the enemy in that
 * phase as its last step. The boost and meter helpers work on the combat record alone.
 */
#include "systems/combat/PlayerHits.h"

#include <glm/geometric.hpp>

#include "ecs/ComponentLookup.h"
#include "ecs/components/EnemyCombatComponent.h"
#include "ecs/components/PlayerCombatComponent.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "systems/combat/CombatSound.h"
#include "systems/combat/ComboPhase.h"
#include "systems/combat/EnemyHurt.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr float kShakeTime = 0.3f;

// The phase's knockback is given for facing right.
glm::vec2 SwordKnockback(glm::vec2 k, int state) {
    // Up swaps the axes, down swaps them and flips the sign: {300, 0} becomes {0, 300} facing up,
    // {0, -300} facing down and {-300, 0} facing left.
    switch (state) {
        case EntityState::MoveRight:
        case EntityState::AttackRight:
            return {k.x, k.y};
        case EntityState::MoveUp:
        case EntityState::AttackUp:
            return {k.y, k.x};
        case EntityState::MoveDown:
        case EntityState::AttackDown:
            return {k.y, -k.x};
        case EntityState::MoveLeft:
        case EntityState::AttackLeft:
            return {-k.x, k.y};
        default:
            return {0.0f, 0.0f};
    }
}

}  // namespace

bool IsBoosted(const PlayerCombatComponent& combat) {
    return combat.Invulnerable || combat.AdrenalineActive;
}

int BoostedDamage(const PlayerCombatComponent& combat, int damage) {
    // Boosted, 15 becomes 22.5 and is cut to 22.
    return IsBoosted(combat) ? static_cast<int>(static_cast<float>(damage) * 1.5f) : damage;
}

void GainMeter(PlayerCombatComponent& combat, float amount) {
    if (combat.Adrenaline < combat.AdrenalineMaximum) {
        combat.Adrenaline += amount;
    } else {
        combat.Adrenaline = combat.AdrenalineMaximum;
    }
}

void SwordHit(World& world, Entity player, Entity enemy) {
    auto* combat = FindComponent<PlayerCombatComponent>(world.ecs, player);
    auto* target = FindComponent<EnemyCombatComponent>(world.ecs, enemy);
    // Tested before any effect, so an enemy already hurt or still spawning gives no sound, shake
    // or meter.
    if (combat == nullptr || target == nullptr || target->Hurt || target->SpawnTimer > 0.0f) {
        return;
    }
    AttackSequence& phase = CurrentPhaseOf(*combat);
    PlayCombatSound(world, "Assets/SFX/Mob Maybe/MobHurt.wav");
    combat->CameraShakeTimer = kShakeTime;
    const glm::vec2 knockback =
        SwordKnockback(phase.SwordKnockbackForce, EntityStateOf(world.ecs, player));
    target->Health -= BoostedDamage(*combat, phase.SwordDamage);
    // Comes after the damage, so that a killing blow can be told from the rest.
    GainMeter(*combat, target->Health <= 0 ? 5.0f : 2.0f);
    HurtEnemy(world.ecs, enemy);
    // A push of no length has no direction.
    if (glm::length(knockback) > 0.0f) {
        Publish(ApplyForceEvent{enemy, knockback, 1});
    }
    // phase refers into the combat record, so the enemy is noted in the live phase and not in a
    // copy.
    phase.EnemiesHit.push_back(enemy);
}

}  // namespace kelvane
