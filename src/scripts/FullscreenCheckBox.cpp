/*
 * Keeps a checkbox in step with the window by choosing the half of its sheet on every update, so a
 * change of mode made elsewhere shows too.
 */
#include "scripts/FullscreenCheckBox.h"

#include "ecs/components/Enums.h"
#include "ecs/components/RenderComponent.h"
#include "input/MenuScreen.h"

namespace kelvane {

void FullscreenCheckBox::Init(Entity entity) {
    SetStage(entity, ScriptStage::Running);
}

void FullscreenCheckBox::Update(Entity entity) {
    auto* render = Find<RenderComponent>(entity);
    if (render == nullptr) {
        return;
    }
    if (context_.screen->IsFullScreen()) {
        // Only x differs between the two halves, which meet at 0.5.
        render->Point1 = {0.5f, 0.0f};
        render->Point2 = {1.0f, 1.0f};
    } else {
        render->Point1 = {0.0f, 0.0f};
        render->Point2 = {0.5f, 1.0f};
    }
}

}  // namespace kelvane
