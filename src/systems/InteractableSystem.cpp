#include "systems/InteractableSystem.h"

namespace kelvane {

void InteractableSystem::Update() {}

bool InteractableSystem::OnPickupItem(PickupItemEvent) {
    return false;
}

bool InteractableSystem::OnSpawnInteractable(SpawnInteractableEvent) {
    return false;
}

}  // namespace kelvane
