/*
 * Shows the quit panel and its two answers while the confirmation is open, and carries out the
 * confirmed answer. The base class handles visibility and stages; the answers override only the
 * Answer hook. All parts meet in the shared flow state: closing the confirmation there makes each
 * part end at its own next Update.
 */
#include "scripts/QuitConfirmation.h"

#include "ecs/components/Enums.h"
#include "ecs/components/RenderComponent.h"

namespace kelvane {
namespace {

enum Choice { kYes = 0, kNo };

// The answers' sheet: a plain cell, then a highlighted one.
void ShowAnswer(RenderComponent* render, bool chosen) {
    if (render == nullptr) {
        return;
    }
    // Each cell is a quarter of the sheet wide: 0 to 0.25 is the plain one, 0.25 to 0.5 the
    // highlighted one.
    render->Point1.x = chosen ? 0.25f : 0.0f;
    render->Point2.x = chosen ? 0.5f : 0.25f;
    render->Point2.y = 1.0f;
}

}  // namespace

void QuitConfirmationPart::Init(Entity entity) {
    if (!Flow().QuitConfirmOpen) {
        return;
    }
    if (auto* render = Find<RenderComponent>(entity)) {
        render->Invisible = false;
    }
    SetStage(entity, ScriptStage::Running);
}

void QuitConfirmationPart::Update(Entity entity) {
    // Runs before the test below, so a "No" that closes the confirmation moves to its ending stage
    // in the same step.
    Answer(entity);
    if (!Flow().QuitConfirmOpen) {
        SetStage(entity, ScriptStage::Ending);
    }
}

void QuitConfirmationPart::End(Entity entity) {
    if (auto* render = Find<RenderComponent>(entity)) {
        render->Invisible = true;
    }
    SetStage(entity, ScriptStage::Waiting);
}

void UIQuitYes::Answer(Entity entity) {
    const GameFlowState& flow = Flow();
    if (flow.QuitConfirmed && flow.QuitChoice == kYes) {
        context_.exitGame();
    }
    if (flow.QuitConfirmOpen) {
        ShowAnswer(Find<RenderComponent>(entity), flow.QuitChoice == kYes);
    }
}

void UIQuitNo::Answer(Entity entity) {
    GameFlowState& flow = Flow();
    if (flow.QuitConfirmed && flow.QuitChoice == kNo) {
        // Clearing all three fields keeps the old confirmation from answering the next opening,
        // which starts with "Yes" selected.
        flow.QuitConfirmOpen = false;
        flow.QuitConfirmed = false;
        flow.QuitChoice = kYes;
    }
    // Tested again because the block above may just have closed the confirmation.
    if (flow.QuitConfirmOpen) {
        ShowAnswer(Find<RenderComponent>(entity), flow.QuitChoice == kNo);
    }
}

}  // namespace kelvane
