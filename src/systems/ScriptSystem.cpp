/*
 * Passes level changes on to the world as scene change requests and marks a script as Ending when
 * its termination is asked for. The script component itself stays in place.
 */
#include "systems/ScriptSystem.h"

#include "ecs/ComponentLookup.h"
#include "ecs/components/ScriptComponent.h"
#include "world/World.h"

namespace kelvane {

void ScriptSystem::Update() {}

bool ScriptSystem::OnChangeLevel(ChangeLevel event) {
    world_.RequestSceneChange(event.sceneName, event.request);
    return false;
}

bool ScriptSystem::OnScriptTermination(const ScriptTermination& event) {
    if (auto* script = FindComponent<ScriptComponent>(world_.ecs, event.entity)) {
        script->Stage = ScriptStage::Ending;
    }
    return false;
}

}  // namespace kelvane
