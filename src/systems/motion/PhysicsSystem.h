#pragma once

#include "events/Events.h"
#include "systems/WorldSystem.h"

namespace kelvane {

struct RigidBodyComponent;
struct TransformComponent;

// Moves every body once per fixed step: force to acceleration, velocity under
// a per-axis limit and a strong damping, position by velocity. Collision runs
// after it and corrects what it did.
class PhysicsSystem : public WorldSystem {
public:
    using WorldSystem::WorldSystem;

    void Update() override;
    bool OnPostUpdate(PostUpdateEvent event);
    bool OnSetForce(SetForceEvent event);
    bool OnApplyForce(ApplyForceEvent event);
};

// One fixed step of one body that is free to move.
void IntegrateBody(RigidBodyComponent& body, TransformComponent& transform, float dt);

}  // namespace kelvane
