#pragma once

#include "scripts/ScriptContext.h"
#include "systems/ScriptSystem.h"

namespace kelvane {

// An instruction panel or caption of a tutorial level. It enters itself under
// its name for the level's triggers to find, and hides while a dialogue is
// open or while a trigger has hidden it through its scratch flag; the
// dungeon's also stay hidden until the player reaches the first trigger.
class TutorialInstruction : public Script {
public:
    enum class Level { Forest, Dungeon };

    TutorialInstruction(ScriptContext context, Level level)
        : context_(std::move(context)), level_(level) {}

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;

private:
    ScriptContext context_;
    Level level_;
};

// The forest's exit at the dungeon entrance: standing in it shows the second
// instruction picture, turns the dash caption into "INTERACT" and lets Space
// leave the level.
class ForestInstructionTriggerBox : public Script {
public:
    explicit ForestInstructionTriggerBox(ScriptContext context) : context_(std::move(context)) {}

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;

private:
    ScriptContext context_;
};

// Opens the forest's second dialogue the first time the player walks in.
class DialogueTrigger : public Script {
public:
    explicit DialogueTrigger(ScriptContext context) : context_(std::move(context)) {}

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity) override {}

private:
    ScriptContext context_;
};

}  // namespace kelvane
