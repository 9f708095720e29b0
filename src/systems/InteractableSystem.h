/*
 * Declares the system for interactables, with one update and two event handlers, built on the
 * World it is given.
 */
#pragma once

#include "events/Events.h"
#include "systems/WorldSystem.h"

namespace kelvane {

class InteractableSystem : public WorldSystem {
public:
    using WorldSystem::WorldSystem;

    void Update() override;
    bool OnPickupItem(PickupItemEvent event);
    bool OnSpawnInteractable(SpawnInteractableEvent event);
};

}  // namespace kelvane
