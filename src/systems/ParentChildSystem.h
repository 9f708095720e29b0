/*
 * Declares the system that records which entity is a child's parent.
 */
#pragma once

#include "ecs/System.h"
#include "events/Events.h"

namespace kelvane {

class ParentChildSystem : public System {
public:
    void Update() override;
    bool OnSetParent(const SetParent& event);
};

}  // namespace kelvane
