/*
 * Declares the physics system: a per-step update plus handlers for post-update, setting a force
 * and applying one.
 */
#pragma once

#include "ecs/System.h"
#include "events/Events.h"

namespace kelvane {

class PhysicsSystem : public System {
public:
    void Update() override;
    bool OnPostUpdate(PostUpdateEvent event);
    bool OnSetForce(SetForceEvent event);
    bool OnApplyForce(ApplyForceEvent event);
};

}  // namespace kelvane
