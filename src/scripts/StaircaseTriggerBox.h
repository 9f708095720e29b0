#pragma once

#include "scripts/ScriptContext.h"
#include "systems/ScriptSystem.h"

namespace kelvane {

// A level's exit: Space leaves the level while the player stands in it.
class StaircaseTriggerBox : public Script {
public:
    explicit StaircaseTriggerBox(ScriptContext context) : context_(std::move(context)) {}

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;

private:
    ScriptContext context_;
};

}  // namespace kelvane
