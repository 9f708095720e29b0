/*
 * Carries out the scripts' shared helpers: a stage is written straight into the entity's script
 * record, while an animation change is published as an event, so no component is touched here.
 */
#include "scripts/ContextScript.h"

#include "ecs/components/PlayerCombatComponent.h"
#include "ecs/components/ScriptComponent.h"
#include "events/EventBus.h"
#include "events/Events.h"

namespace kelvane {

ScriptComponent& ContextScript::ScriptOf(Entity entity) const {
    return context_.world.ecs.GetComponent<ScriptComponent>(entity);
}

void ContextScript::SetStage(Entity entity, int stage) const {
    ScriptOf(entity).Stage = stage;
}

void PlayAnimation(Entity entity, const std::string& name) {
    Publish(AnimationChange{entity, name});
}

PlayerCombatComponent* FindPlayerCombat(World& world) {
    return FindComponent<PlayerCombatComponent>(world.ecs, world.ecs.GetPlayer());
}

}  // namespace kelvane
