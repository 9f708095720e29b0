/*
 * Declares the system that handles level changes and script termination, reaching both through its
 * World.
 */
#pragma once

#include "events/Events.h"
#include "systems/WorldSystem.h"

namespace kelvane {

class ScriptSystem : public WorldSystem {
public:
    using WorldSystem::WorldSystem;

    void Update() override;
    bool OnChangeLevel(ChangeLevel event);
    bool OnScriptTermination(const ScriptTermination& event);
};

}  // namespace kelvane
