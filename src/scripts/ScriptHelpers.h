#pragma once

#include <string>

#include "ecs/Entity.h"

namespace kelvane {

struct World;
struct ScriptComponent;

// The entity's script record; scripts run only on entities that have one.
ScriptComponent& ScriptOf(World& world, Entity entity);
void SetStage(World& world, Entity entity, int stage);

// Whether the trigger's collider touched the player this frame.
bool PlayerOverlaps(World& world, Entity trigger);

// Asks the script system to move the entity's script to its ending stage.
void EndScript(Entity entity);
// Asks for a change to the named scene at the scene manager's next update.
void RequestScene(const std::string& name);
// Plays a sound at the effects volume.
void PlayEffect(World& world, const std::string& path);

// An id kept across steps names the entity it was taken from only while that
// entity is still live; ids restart on every scene load.
bool IsLiveEntity(World& world, Entity entity);

// The live instruction entity entered under the name in this scene, or
// kNoEntity.
Entity FindInstruction(World& world, const std::string& name);

// Shows or hides the entity by writing its render record, when it has one.
void SetInvisible(World& world, Entity entity, bool invisible);
// Sets the entity's text, when it has one.
void SetText(World& world, Entity entity, const std::string& text);

}  // namespace kelvane
