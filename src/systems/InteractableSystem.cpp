/*
 * Reports item pickups, interactable spawns and its own update by name; the event contents are not
 * read and no state changes.
 */
#include "systems/InteractableSystem.h"

#include "systems/NotBuiltYet.h"

namespace kelvane {

void InteractableSystem::Update() {
    ReportNotBuiltYet("InteractableSystem::Update");
}

bool InteractableSystem::OnPickupItem(PickupItemEvent) {
    ReportNotBuiltYet("InteractableSystem::OnPickupItem");
    return false;
}

bool InteractableSystem::OnSpawnInteractable(SpawnInteractableEvent) {
    ReportNotBuiltYet("InteractableSystem::OnSpawnInteractable");
    return false;
}

}  // namespace kelvane
