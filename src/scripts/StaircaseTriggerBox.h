#pragma once

#include "scripts/FlowScript.h"

namespace kelvane {

// A level's exit: Space leaves the level while the player stands in it, and
// while there the level's exit prompt (entities named "ExitPrompt" and
// "ExitPromptText") shows.
class StaircaseTriggerBox : public FlowScript {
public:
    using FlowScript::FlowScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;
};

}  // namespace kelvane
