#pragma once

namespace kelvane {

class Renderer;
struct World;

// Registers the fourteen systems, each with the components an entity needs to
// be processed by it. The order is the order of their tables.
void RegisterAllSystems(World& world, Renderer& renderer);

}  // namespace kelvane
