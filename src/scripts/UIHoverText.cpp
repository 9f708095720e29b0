/*
 * Shows or hides a caption as the pause menu's state changes. Shown decides for both directions:
 * Init stays in its stage until it is true, and Update moves to End once it is false.
 */
#include "scripts/UIHoverText.h"

#include "ecs/components/Enums.h"
#include "ecs/components/RenderComponent.h"

namespace kelvane {
namespace {

constexpr int kGeneralHint = 5;

}  // namespace

bool UIHoverText::Shown() const {
    const GameFlowState& flow = Flow();
    if (!flow.PauseMenuOpen) {
        return false;
    }
    if (caption_ == kGeneralHint) {
        return !flow.QuitConfirmOpen;
    }
    // Captions count from 1 and buttons from 0, so caption 3 belongs to button 2.
    const int button = caption_ - 1;
    return flow.PauseSelection == button && flow.PausePage != button;
}

void UIHoverText::SetInvisible(Entity entity, bool invisible) const {
    if (auto* render = Find<RenderComponent>(entity)) {
        render->Invisible = invisible;
    }
}

void UIHoverText::Init(Entity entity) {
    if (Shown()) {
        SetInvisible(entity, false);
        SetStage(entity, ScriptStage::Running);
    }
}

void UIHoverText::Update(Entity entity) {
    if (!Shown()) {
        SetStage(entity, ScriptStage::Ending);
    }
}

void UIHoverText::End(Entity entity) {
    SetInvisible(entity, true);
    SetStage(entity, ScriptStage::Waiting);
}

}  // namespace kelvane
