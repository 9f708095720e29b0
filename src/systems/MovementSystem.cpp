#include "systems/MovementSystem.h"

#include "ecs/components/EntityComponent.h"
#include "systems/ComponentLookup.h"

namespace kelvane {

void MovementSystem::Update() {}

bool MovementSystem::OnChangeEntityState(ChangeEntityStateEvent event) {
    auto* record = FindComponent<EntityComponent>(event.entity);
    if (record != nullptr && record->CurrentState != event.state) {
        record->PreviousState = record->CurrentState;
        record->CurrentState = event.state;
    }
    return false;
}

}  // namespace kelvane
