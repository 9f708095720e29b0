/*
 * Keeps scripts by name and drives each scripted entity through its stages, one call per step.
 * Scripts must be registered before entities naming them can run; until then those entities are
 * passed over. Termination only marks the stage, and the actual End call comes from a later Run.
 */
#include "systems/level/ScriptSystem.h"

#include "base/Log.h"
#include "ecs/ComponentLookup.h"
#include "ecs/components/ScriptComponent.h"
#include "world/World.h"

namespace kelvane {

void ScriptSystem::Register(std::string name, std::unique_ptr<Script> script) {
    if (byName_.contains(name)) {
        return;
    }
    // The map copies the name and takes the raw pointer before both are moved away below. The
    // pointer stays valid as scripts_ grows, because only the owning pointers move, not the
    // scripts.
    byName_.emplace(name, script.get());
    names_.push_back(std::move(name));
    scripts_.push_back(std::move(script));
}

Script* ScriptSystem::Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found != byName_.end() ? found->second : nullptr;
}

void ScriptSystem::Update() {
    if (!world_.IsSimulating()) {
        return;
    }
    // A script may create or destroy entities, its own included; the walk
    // covers the entities scripted when the step began that are still there.
    snapshot_.assign(entities.begin(), entities.end());
    for (const Entity entity : snapshot_) {
        Run(entity);
    }
}

void ScriptSystem::Run(Entity entity) {
    // Looked up afresh for each entity, since a script run earlier in the same walk may have
    // removed it.
    const auto* component = FindComponent<ScriptComponent>(world_.ecs, entity);
    if (component == nullptr || !component->State) {
        return;
    }
    Script* script = Find(component->ScriptName);
    if (script == nullptr) {
        ReportUnknown(component->ScriptName);
        return;
    }
    // The stage is read once, so a script whose Init moves on to Running gets its first Update in
    // the next step.
    switch (component->Stage) {
        case ScriptStage::Waiting:
            script->Init(entity);
            break;
        case ScriptStage::Running:
            script->Update(entity);
            break;
        case ScriptStage::Ending:
            script->End(entity);
            // End may have removed the entity or its component.
            if (auto* ended = FindComponent<ScriptComponent>(world_.ecs, entity);
                ended != nullptr && ended->Stage == ScriptStage::Finished) {
                ended->State = false;
            }
            break;
        default:
            break;
    }
}

void ScriptSystem::ReportUnknown(const std::string& name) {
    // insert reports true only the first time a name is added, which limits the warning to once
    // per name.
    if (reportedUnknown_.insert(name).second) {
        Log()->warn("Script \"{}\" is not registered; entities naming it are skipped", name);
    }
}

bool ScriptSystem::OnChangeLevel(ChangeLevel event) {
    world_.RequestSceneChange(event.sceneName, event.request);
    return false;
}

bool ScriptSystem::OnScriptTermination(const ScriptTermination& event) {
    if (auto* script = FindComponent<ScriptComponent>(world_.ecs, event.entity)) {
        // End is then called every step until the script sets Finished, provided State is still
        // on: a disabled component returns from Run before its stage is read.
        script->Stage = ScriptStage::Ending;
    }
    return false;
}

}  // namespace kelvane
