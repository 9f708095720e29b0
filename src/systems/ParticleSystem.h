#pragma once

#include "ecs/System.h"

namespace kelvane {

class ParticleSystem : public System {
public:
    void Update() override;
};

}  // namespace kelvane
