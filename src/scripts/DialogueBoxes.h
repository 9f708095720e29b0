#pragma once

#include "scripts/FlowScript.h"
#include "world/GameFlowState.h"

namespace kelvane {

// A dialogue box kept up by one of the tutorial prompts: shown and opening
// the dialogue while its prompt is set. While the prompt is clear it keeps
// cycling through its stages, hiding the box every third step.
class PromptDialogueBox : public FlowScript {
public:
    PromptDialogueBox(ScriptContext context, bool GameFlowState::*prompt)
        : FlowScript(std::move(context)), prompt_(prompt) {}

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;

private:
    bool Prompted() const;

    bool GameFlowState::*prompt_;
};

// A dialogue box shown for as long as a dialogue is open, then waiting for
// the next one. The forest's box is shown and hidden through the renderer's
// event, the dungeon's directly.
class OpenDialogueBox : public FlowScript {
public:
    enum class Display { ByEvent, Directly };

    OpenDialogueBox(ScriptContext context, Display display)
        : FlowScript(std::move(context)), display_(display) {}

    void Init(Entity entity) override;
    void Update(Entity entity) override;
    void End(Entity entity) override;

private:
    void Show(Entity entity, bool shown);

    Display display_;
};

}  // namespace kelvane
