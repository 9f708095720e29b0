/*
 * Takes a skill from the request to its effect through the combat record. StartCast checks meter,
 * cooldown and state and sets the cast timer; AdvanceCast counts it down, raises the ice shield
 * itself and returns the skill that ended, so that its caller can act on the tornado.
 * AdvanceSkillTimers runs down the cooldowns. The meter is tested at the start but charged when
 * the cast ends, and may have changed in between.
 */
#include "systems/combat/PlayerSkills.h"

#include <algorithm>
#include <string>

#include "ecs/ComponentLookup.h"
#include "ecs/components/PlayerCombatComponent.h"
#include "ecs/components/RigidBodyComponent.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "systems/combat/AttackPlacement.h"
#include "systems/combat/CombatSound.h"
#include "systems/combat/ComboPhase.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr float kAdrenalineDrain = 10.0f;
constexpr float kRefusedSkillCueTime = 0.6f;
constexpr const char* kRefusedSkillSound = "Assets/SFX/PlayerSounds/NoAdrenaline.wav";

float CooldownOf(const PlayerCombatComponent& combat, int skill) {
    return skill == CastSkill::IceShield ? combat.IceShieldCooldown : combat.FireTornadoCooldown;
}

void CountDown(float& timer, float dt) {
    // Stops at exactly 0, where the > 0 tests on cooldowns and stagger let go.
    timer = std::max(timer - dt, 0.0f);
}

}  // namespace

bool StartCast(World& world, Entity player, int skill) {
    auto* combat = FindComponent<PlayerCombatComponent>(world.ecs, player);
    if (combat == nullptr) {
        return false;
    }
    // The player is told what is missing, so that a press is never lost
    // without a word.
    if (combat->Adrenaline < kSkillCost) {
        combat->RefusedSkillTimer = kRefusedSkillCueTime;
        PlayCombatSound(world, kRefusedSkillSound);
        return false;
    }
    // Comes after the meter test, so a press with too little meter gets its cue even while the
    // skill is cooling down.
    if (CooldownOf(*combat, skill) > 0.0f || combat->Casting || combat->Dashing || combat->Hurt) {
        return false;
    }
    if (auto* body = FindComponent<RigidBodyComponent>(world.ecs, player)) {
        body->Force = {0.0f, 0.0f};
    }
    RestartCombo(*combat);
    combat->Casting = true;
    combat->CastSkill = skill;
    combat->CastTimer = kSkillCastTime;
    const auto* entity = FindComponent<EntityComponent>(world.ecs, player);
    const int facing = entity != nullptr ? FacingState(*entity) : EntityState::Idle;
    const char* name = skill == CastSkill::IceShield ? "IceCast" : "FireCast";
    // Up and down share the right-hand animation. The range test below leans on the numeric order
    // of the EntityState values; a facing outside it publishes no animation, but the cast still
    // runs.
    if (facing == EntityState::MoveLeft || facing == EntityState::AttackLeft) {
        Publish(AnimationChange{player, std::string(name) + "Left"});
    } else if (facing >= EntityState::MoveRight && facing <= EntityState::AttackDown) {
        Publish(AnimationChange{player, std::string(name) + "Right"});
    }
    return true;
}

int AdvanceCast(PlayerCombatComponent& combat, float dt) {
    if (!combat.Casting) {
        return CastSkill::None;
    }
    combat.CastTimer -= dt;
    if (combat.CastTimer > 0.0f) {
        return CastSkill::None;
    }
    combat.CastTimer = 0.0f;
    combat.Casting = false;
    // The tornado's cost and cooldown are set in SpawnTornado; charging it here as well would take
    // the cost twice.
    if (combat.CastSkill == CastSkill::IceShield) {
        combat.Adrenaline -= kSkillCost;
        combat.IceShieldCooldown = kIceShieldCooldown;
        combat.IceShieldHits = 0;
        combat.IceShieldActive = true;
    }
    // CastSkill keeps its value after the cast, so Casting is what tells whether one is running.
    return combat.CastSkill;
}

void AdvanceSkillTimers(PlayerCombatComponent& combat, float dt) {
    if (combat.Hurt) {
        CountDown(combat.HurtTimer, dt);
        combat.Hurt = combat.HurtTimer > 0.0f;
    }
    if (combat.AdrenalineActive) {
        combat.AdrenalineDrainTimer += dt;
        // The drain comes in steps of 10, at most one per call.
        if (combat.AdrenalineDrainTimer >= 1.0f) {
            combat.AdrenalineDrainTimer = 0.0f;
            combat.Adrenaline -= kAdrenalineDrain;
        }
        // Less than 1 counts as empty: without gains, 25 goes to 15, 5 and -5, which is set to 0
        // and ends the boost.
        if (combat.Adrenaline < 1.0f) {
            combat.Adrenaline = 0.0f;
            combat.AdrenalineActive = false;
        }
    }
    CountDown(combat.FireTornadoCooldown, dt);
    CountDown(combat.IceShieldCooldown, dt);
    CountDown(combat.RefusedSkillTimer, dt);
}

}  // namespace kelvane
