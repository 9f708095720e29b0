#pragma once

#include "ecs/System.h"
#include "events/Events.h"

namespace kelvane {

class AISystem : public System {
public:
    void Update() override;
    bool OnPathFind(const PathFindEvent& event);
};

}  // namespace kelvane
