/*
 * Copies the player's overlap with the box into StaircaseReady on every Update, so the flag drops
 * again once the player steps out.
 */
#include "scripts/StaircaseTriggerBox.h"

#include "scripts/ScriptHelpers.h"
#include "world/World.h"

namespace kelvane {

void StaircaseTriggerBox::Init(Entity entity) {
    SetStage(context_.world, entity, ScriptStage::Running);
}

void StaircaseTriggerBox::Update(Entity entity) {
    context_.world.gameFlow.StaircaseReady = PlayerOverlaps(context_.world, entity);
}

void StaircaseTriggerBox::End(Entity entity) {
    SetStage(context_.world, entity, ScriptStage::Finished);
}

}  // namespace kelvane
