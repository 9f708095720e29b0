/*
 * Declares the system that moves the player from key input and applies entity state changes.
 */
#pragma once

#include "ecs/System.h"
#include "events/Events.h"

namespace kelvane {

class MovementSystem : public System {
public:
    void Update() override;
    bool OnChangeEntityState(ChangeEntityStateEvent event);
};

}  // namespace kelvane
