#pragma once

#include "events/Events.h"
#include "systems/WorldSystem.h"

namespace kelvane {

// Once per frame, before the fixed steps: turns the player's movement keys
// into a force on its body and keeps its state and movement animation in
// step with that force. Owns the rule by which any state changes.
class MovementSystem : public WorldSystem {
public:
    using WorldSystem::WorldSystem;

    // The force each held direction adds, times the movement speed.
    static constexpr float kMoveForce = 5000.0f;

    void Update() override;
    bool OnChangeEntityState(ChangeEntityStateEvent event);
};

}  // namespace kelvane
