/*
 * Shakes the camera and ends the level in defeat as walls are broken, in two timed phases. Update
 * compares the broken walls with a share of the total taken in Init, and Rumble or Collapse runs
 * the timer down while its threshold is met. When the timer runs out, phase 0 hands over to phase
 * 1, and phase 1 leads to End, which requests the defeat scene.
 */
#include "scripts/DungeonCollapse.h"

#include "ecs/ComponentLookup.h"
#include "ecs/components/Components.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "scripts/ScriptHelpers.h"
#include "world/World.h"

namespace kelvane {

void DungeonCollapse::Init(Entity entity) {
    wallTotal_ = context_.world.gameMap.breakableWalls.size();
    timer_ = kRumbleTime;
    phase_ = 0;
    SetStage(context_.world, entity, ScriptStage::Running);
}

void DungeonCollapse::Update(Entity entity) {
    const std::uint64_t broken = context_.world.gameMap.brokenWalls;
    // The shares round down: of 10 walls, 5 start the rumble and 7 the collapse.
    if (phase_ == 0 && broken >= wallTotal_ / 2) {
        Rumble(entity);
    } else if (phase_ == 1 && broken >= wallTotal_ * 3 / 4) {
        Collapse(entity);
    }
    if (timer_ > 0.0f) {
        return;
    }
    // Lets the second sound play, and lets Collapse see its first call, which it recognises by
    // this flag.
    soundPlayed_ = false;
    if (phase_ == 0) {
        timer_ = kCollapseTime;
        phase_ = 1;
    } else {
        SetStage(context_.world, entity, ScriptStage::Ending);
    }
}

void DungeonCollapse::Rumble(Entity entity) {
    PlayOnce(entity, false);
    timer_ -= context_.world.clock.fixedDeltaTime;
    context_.world.shakeCamera(shakeX, shakeY);
    shakeX -= kShakeFade * context_.world.clock.deltaTime;
    shakeY -= kShakeFade * context_.world.clock.deltaTime;
}

void DungeonCollapse::Collapse(Entity entity) {
    // Has to come before PlayOnce, which sets the flag, or the map would not be marked as
    // collapsing.
    if (!soundPlayed_) {
        context_.world.gameMap.collapsing = true;
    }
    PlayOnce(entity, true);
    const auto* animation = FindComponent<AnimationComponent>(context_.world.ecs, entity);
    if (animation != nullptr && animation->Ended) {
        Publish(AnimationChange{entity, "Idle"});
    }
    timer_ -= context_.world.clock.fixedDeltaTime;
    context_.world.shakeCamera(kCollapseShake, kCollapseShake);
}

void DungeonCollapse::PlayOnce(Entity entity, bool second) {
    if (soundPlayed_) {
        return;
    }
    soundPlayed_ = true;
    if (const auto* audio = FindComponent<AudioComponent>(context_.world.ecs, entity)) {
        PlayEffect(context_.world, second ? audio->AudioPath2 : audio->AudioPath);
    }
}

void DungeonCollapse::End(Entity entity) {
    SetStage(context_.world, entity, ScriptStage::Finished);
    RequestScene("NEWDEFEAT2");
}

}  // namespace kelvane
