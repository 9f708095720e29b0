/*
 * Declares a System with an update step and two methods that take events by const reference.
 */
#pragma once

#include "ecs/System.h"
#include "events/Events.h"

namespace kelvane {

class AnimationSystem : public System {
public:
    void Update() override;
    bool OnAnimationChange(const AnimationChange& event);
    bool OnForceAnimationUpdate(const ForceAnimationUpdate& event);
};

}  // namespace kelvane
