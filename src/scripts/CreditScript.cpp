#include "scripts/CreditScript.h"

#include "ecs/ComponentLookup.h"
#include "ecs/components/Components.h"
#include "scripts/ScriptHelpers.h"
#include "world/World.h"

namespace kelvane {

void CreditScript::Init(Entity entity) {
    SetStage(context_.world, entity, ScriptStage::Running);
}

void CreditScript::Update(Entity entity) {
    auto* transform = FindComponent<TransformComponent>(context_.world.ecs, entity);
    if (transform == nullptr) {
        return;
    }
    transform->Position.y += kRisePerStep;
    if (transform->Position.y > kTop) {
        SetStage(context_.world, entity, ScriptStage::Ending);
    }
}

// Stays at its ending stage, so the request is repeated until the menu opens.
void CreditScript::End(Entity) {
    RequestScene("NEWESTMAINMENU");
}

}  // namespace kelvane
