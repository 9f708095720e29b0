#pragma once

#include "ecs/System.h"
#include "events/Events.h"

namespace kelvane {

class InteractableSystem : public System {
public:
    void Update() override;
    bool OnPickupItem(PickupItemEvent event);
    bool OnSpawnInteractable(SpawnInteractableEvent event);
};

}  // namespace kelvane
