/*
 * Shows and hides dialogue entities by following flags in the world's game flow. Init reveals the
 * box when its flag is set, Update moves to the ending stage once the flag drops, and End hides
 * the box and returns it to waiting.
 */
#include "scripts/DialogueBoxes.h"

#include "events/EventBus.h"
#include "events/Events.h"
#include "scripts/ScriptHelpers.h"
#include "world/World.h"

namespace kelvane {

bool PromptDialogueBox::Prompted() const {
    // The flag is a pointer to a member of the game flow, so one class can serve different
    // prompts.
    return context_.world.gameFlow.*prompt_;
}

void PromptDialogueBox::Init(Entity entity) {
    if (Prompted()) {
        Publish(ChangeInvisibility{entity, false});
        context_.world.gameFlow.DialogueOpen = true;
    }
    SetStage(context_.world, entity, ScriptStage::Running);
}

void PromptDialogueBox::Update(Entity entity) {
    if (!Prompted()) {
        SetStage(context_.world, entity, ScriptStage::Ending);
    }
}

void PromptDialogueBox::End(Entity entity) {
    // The prompt may have been raised again since Update saw it drop; the box then stays visible.
    if (!Prompted()) {
        Publish(ChangeInvisibility{entity, true});
    }
    SetStage(context_.world, entity, ScriptStage::Waiting);
}

void OpenDialogueBox::Show(Entity entity, bool shown) {
    if (display_ == Display::ByEvent) {
        Publish(ChangeInvisibility{entity, !shown});
    } else {
        SetInvisible(context_.world, entity, !shown);
    }
}

void OpenDialogueBox::Init(Entity entity) {
    if (!context_.world.gameFlow.DialogueOpen) {
        // The stage is left alone while no dialogue is open.
        return;
    }
    Show(entity, true);
    SetStage(context_.world, entity, ScriptStage::Running);
}

void OpenDialogueBox::Update(Entity entity) {
    if (!context_.world.gameFlow.DialogueOpen) {
        SetStage(context_.world, entity, ScriptStage::Ending);
    }
}

void OpenDialogueBox::End(Entity entity) {
    Show(entity, false);
    SetStage(context_.world, entity, ScriptStage::Waiting);
}

}  // namespace kelvane
