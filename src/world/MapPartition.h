#pragma once

namespace kelvane {

class GameMap;

// Gives the collision partition the map's bounds, then the level's static
// bodies: the breakable walls and every cell entity with a collider. Their
// boxes are first placed where the bodies stand, so that each lands in the
// leaves it covers.
void AdmitMapToPartition(const GameMap& map);

}  // namespace kelvane
