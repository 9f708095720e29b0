#pragma once

namespace kelvane {

class EcsCore;

// Registers the fourteen systems, each with the components an entity needs to
// be processed by it. The order is the order of their tables.
void RegisterAllSystems(EcsCore& ecs);

}  // namespace kelvane
