#include "systems/ScriptSystem.h"

#include "ecs/ComponentLookup.h"
#include "ecs/components/ScriptComponent.h"

namespace kelvane {

void ScriptSystem::Update() {}

bool ScriptSystem::OnChangeLevel(ChangeLevel event) {
    GetEngine().sceneManager.RequestChange(event.sceneName, event.request);
    return false;
}

bool ScriptSystem::OnScriptTermination(const ScriptTermination& event) {
    if (auto* script = FindComponent<ScriptComponent>(event.entity)) {
        script->Stage = ScriptStage::Ending;
    }
    return false;
}

}  // namespace kelvane
