/*
 * Small operations that scripts share, acting on the world's records or publishing events.
 * EndScript and RequestScene publish a request and change no stage or scene themselves, while
 * SetInvisible and SetText write straight to the record and do nothing where it is absent.
 */
#include "scripts/ScriptHelpers.h"

#include "ecs/ComponentLookup.h"
#include "ecs/components/Components.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "systems/presentation/AudioSystem.h"
#include "world/World.h"

namespace kelvane {

ScriptComponent& ScriptOf(World& world, Entity entity) {
    return world.ecs.GetComponent<ScriptComponent>(entity);
}

void SetStage(World& world, Entity entity, int stage) {
    ScriptOf(world, entity).Stage = stage;
}

bool PlayerOverlaps(World& world, Entity trigger) {
    // A trigger without a collider counts as untouched.
    if (!world.ecs.HasComponent<ColliderComponent>(trigger)) {
        return false;
    }
    return world.ecs.GetComponent<ColliderComponent>(trigger).Contacts.contains(EntityType::Player);
}

void EndScript(Entity entity) {
    Publish(ScriptTermination{entity});
}

void RequestScene(const std::string& name) {
    Publish(ChangeLevel{name, true});
}

void PlayEffect(World& world, const std::string& path) {
    world.ecs.GetSystem<AudioSystem>()->PlaySound(path);
}

bool IsLiveEntity(World& world, Entity entity) {
    // The bound is tested first, so IsAlive is asked just about ids in range.
    return entity < MAX_ENTITIES && world.ecs.IsAlive(entity);
}

Entity FindInstruction(World& world, const std::string& name) {
    const auto& entered = world.gameFlow.InstructionEntities;
    const auto found = entered.find(name);
    // A stored id counts only while its entity is live, so a name whose entity is gone gives the
    // same kNoEntity as a name that was not entered.
    if (found == entered.end() || !IsLiveEntity(world, found->second)) {
        return kNoEntity;
    }
    return found->second;
}

void SetInvisible(World& world, Entity entity, bool invisible) {
    if (auto* render = FindComponent<RenderComponent>(world.ecs, entity)) {
        render->Invisible = invisible;
    }
}

void SetText(World& world, Entity entity, const std::string& text) {
    if (auto* font = FindComponent<FontComponent>(world.ecs, entity)) {
        font->Content = text;
    }
}

}  // namespace kelvane
