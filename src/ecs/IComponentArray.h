#pragma once

#include "ecs/Entity.h"

namespace kelvane {

// What the component manager needs from every array without knowing its type.
class IComponentArray {
public:
    virtual ~IComponentArray() = default;

    // Removes the entity's record if it has one.
    virtual void EntityDestroyed(Entity entity) = 0;
    // Forgets every record; the storage keeps its contents until overwritten.
    virtual void ClearAll() = 0;
};

}  // namespace kelvane
