#pragma once

#include <memory>

#include "ecs/Entity.h"

namespace kelvane {

// A copy of one array's records, in their packed order, kept aside by a
// snapshot of the ECS.
class ComponentRecordsCopy {
public:
    virtual ~ComponentRecordsCopy() = default;
};

// What the component manager needs from every array without knowing its type.
class IComponentArray {
public:
    virtual ~IComponentArray() = default;

    // Removes the entity's record if it has one.
    virtual void EntityDestroyed(Entity entity) = 0;
    // Ends every record.
    virtual void ClearAll() = 0;
    // Copies the live records and their owners, in packed order.
    virtual std::unique_ptr<ComponentRecordsCopy> CopyRecords() const = 0;
    // Makes the array hold exactly the copied records, at the same positions.
    virtual void RestoreRecords(const ComponentRecordsCopy& copy) = 0;
};

}  // namespace kelvane
