/*
 * Declares a system whose per-step Update has no effect.
 */
#pragma once

#include "ecs/System.h"

namespace kelvane {

class GridSystem : public System {
public:
    void Update() override;
};

}  // namespace kelvane
