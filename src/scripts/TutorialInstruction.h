#pragma once

#include "scripts/FlowScript.h"

namespace kelvane {

// An instruction panel or caption of a tutorial level. It enters itself under
// its name for the level's triggers to find, and hides while a dialogue is
// open or while a trigger has hidden it through its scratch flag; the
// dungeon's also stay hidden until the player reaches the first trigger.
class TutorialInstruction : public FlowScript {
public:
    enum class Level { Forest, Dungeon };

    TutorialInstruction(ScriptContext context, Level level)
        : FlowScript(std::move(context)), level_(level) {}

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;

private:
    Level level_;
};

// The forest's exit at the dungeon entrance: standing in it shows the second
// instruction picture, turns the dash caption into "INTERACT" and lets Space
// leave the level.
class ForestInstructionTriggerBox : public FlowScript {
public:
    using FlowScript::FlowScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;
};

// Opens the forest's second dialogue the first time the player walks in.
class DialogueTrigger : public FlowScript {
public:
    using FlowScript::FlowScript;

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity) override {}
};

}  // namespace kelvane
