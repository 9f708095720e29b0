#pragma once

#include "ecs/Entity.h"

namespace kelvane {

// A shot in flight and how long it has left: it is removed once its age
// reaches its lifetime, if it has not hit anything first.
struct LiveProjectile {
    Entity entity = kNoEntity;
    float Age = 0.0f;
    float Lifetime = 0.0f;

    bool operator==(const LiveProjectile&) const = default;
};

}  // namespace kelvane
