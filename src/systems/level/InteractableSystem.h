#pragma once

#include "events/Events.h"
#include "systems/WorldSystem.h"

namespace kelvane {

// Pick-ups: weapons and potions lying in a level or dropped by enemies,
// collected by the player.
class InteractableSystem : public WorldSystem {
public:
    using WorldSystem::WorldSystem;

    void Update() override;
    bool OnPickupItem(PickupItemEvent event);
    bool OnSpawnInteractable(SpawnInteractableEvent event);
};

}  // namespace kelvane
