/*
 * Overwrites a body's force when a set-force event arrives, so the last event wins, and ignores
 * entities without a rigid body. The other methods change nothing.
 */
#include "systems/PhysicsSystem.h"

#include "ecs/components/RigidBodyComponent.h"
#include "systems/ComponentLookup.h"

namespace kelvane {

void PhysicsSystem::Update() {}

bool PhysicsSystem::OnPostUpdate(PostUpdateEvent) {
    return false;
}

bool PhysicsSystem::OnSetForce(SetForceEvent event) {
    if (auto* body = FindComponent<RigidBodyComponent>(event.entity)) {
        body->Force = event.force;
    }
    return false;
}

bool PhysicsSystem::OnApplyForce(ApplyForceEvent) {
    return false;
}

}  // namespace kelvane
