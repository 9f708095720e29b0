#pragma once

#include "ecs/System.h"
#include "events/Events.h"

namespace kelvane {

class ScriptSystem : public System {
public:
    void Update() override;
    bool OnChangeLevel(ChangeLevel event);
    bool OnScriptTermination(const ScriptTermination& event);
};

}  // namespace kelvane
