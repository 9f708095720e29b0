/*
 * Expands the compile-time record list into one component array per type.
 */
#include "ecs/RegisterComponents.h"

#include "ecs/components/Components.h"

namespace kelvane {

// Call once per Init: registering a type again fails RegisterComponent's assert.
void RegisterAllComponents(EcsCore& ecs) {
    ComponentTypes::ForEach([&]<typename Record>() { ecs.RegisterComponent<Record>(); });
}

}  // namespace kelvane
