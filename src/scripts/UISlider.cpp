/*
 * Opens and closes the corner ornament along with the pause menu.
 */
#include "scripts/UISlider.h"

#include "ecs/components/Enums.h"
#include "input/MenuScreen.h"
#include "scripts/UIWindow.h"

namespace kelvane {

void UISlider::Init(Entity entity) {
    if (!Flow().PauseMenuOpen) {
        Freeze(entity);
        return;
    }
    SizePauseWindow(TheWorld(), entity, context_.screen->IsFullScreen());
    // The script goes on to its running stage without waiting for this animation; only the closing
    // one is waited for, because PauseAllowed depends on it.
    PlayAnimation(entity, "OpenCorner");
    SetStage(entity, ScriptStage::Running);
}

void UISlider::Update(Entity entity) {
    if (!Flow().PauseMenuOpen) {
        SetStage(entity, ScriptStage::Ending);
    }
}

void UISlider::End(Entity entity) {
    if (PlayedOnce(entity, "CloseCorner")) {
        Flow().PauseAllowed = true;
        SetStage(entity, ScriptStage::Waiting);
    }
}

}  // namespace kelvane
