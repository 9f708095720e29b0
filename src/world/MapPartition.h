#pragma once

namespace kelvane {

class GameMap;
struct World;

// Gives the collision partition the map's bounds, then the level's static
// bodies: the breakable walls and every cell entity with a collider. Their
// boxes are first placed where the bodies stand, so that each lands in the
// leaves it covers.
void AdmitMapToPartition(World& world, const GameMap& map);

}  // namespace kelvane
