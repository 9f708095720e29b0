/*
 * Drives three effects from the player's combat record, which is looked up afresh in each Update.
 * The particles copy a flag, while the shield and the potion glow compare the record with a
 * remembered bool to catch the moment a state changes. A step without the combat record or the
 * needed component changes nothing, and the remembered bool stays as it was.
 */
#include "scripts/PlayerEffects.h"

#include "ecs/components/AnimationComponent.h"
#include "ecs/components/Enums.h"
#include "ecs/components/ParticleEmitterComponent.h"
#include "ecs/components/PlayerCombatComponent.h"

namespace kelvane {

void ActivateAdrenalineParticles::Init(Entity entity) {
    SetStage(entity, ScriptStage::Running);
}

void ActivateAdrenalineParticles::Update(Entity entity) {
    const auto* combat = FindPlayerCombat(TheWorld());
    auto* emitter = Find<ParticleEmitterComponent>(entity);
    if (combat != nullptr && emitter != nullptr) {
        emitter->Active = combat->AdrenalineActive;
    }
}

void IceShieldScript::Init(Entity entity) {
    SetStage(entity, ScriptStage::Running);
}

void IceShieldScript::Update(Entity entity) {
    const auto* combat = FindPlayerCombat(TheWorld());
    auto* animation = Find<AnimationComponent>(entity);
    if (combat == nullptr || animation == nullptr) {
        return;
    }
    if (combat->IceShieldActive) {
        // shown_ is still false only on the first step of a new shield, so the spawn animation is
        // requested once; later steps ask for the looping one.
        if (!shown_) {
            animation->PlayOnce = true;
            PlayAnimation(entity, "SpawnIceShield");
            animation->Blank = false;
            shown_ = true;
        } else {
            animation->PlayOnce = false;
            PlayAnimation(entity, "IceShieldActive");
        }
    } else if (shown_) {
        animation->PlayOnce = true;
        PlayAnimation(entity, "IceShieldBreak");
        shown_ = false;
    }
    if (animation->Ended) {
        animation->Blank = true;
    }
}

void PlayerPotionVFXScript::Init(Entity entity) {
    if (auto* animation = Find<AnimationComponent>(entity)) {
        // Keeps the glow hidden until Update finds a potion timer running.
        animation->Blank = true;
    }
    SetStage(entity, ScriptStage::Running);
}

void PlayerPotionVFXScript::Update(Entity entity) {
    auto* combat = FindPlayerCombat(TheWorld());
    auto* animation = Find<AnimationComponent>(entity);
    if (combat == nullptr || animation == nullptr) {
        return;
    }
    if (combat->PotionTimer > 0.0f) {
        // The countdown itself happens here, so the timer in the combat record runs down only on
        // steps where this point is reached.
        combat->PotionTimer -= TheWorld().clock.fixedDeltaTime;
        if (!played_) {
            animation->Blank = false;
            animation->Stopped = false;
            animation->PlayOnce = true;
            PlayAnimation(entity, "UsePotion");
            played_ = true;
        }
    }
    // A second test, not an else, so the step that uses up the timer also hides the glow: with a
    // step of 0.02, a timer of 0.01 becomes -0.01 and is set back to 0. played_ is cleared only
    // here, so the glow can play again only once the timer has run out.
    if (combat->PotionTimer <= 0.0f) {
        combat->PotionTimer = 0.0f;
        animation->Blank = true;
        played_ = false;
    }
}

}  // namespace kelvane
