#pragma once

#include <bitset>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "ecs/Entity.h"

namespace kelvane {

class GameMap;

// The entities the map loader made for the level's cells, live or not.
std::bitset<MAX_ENTITIES> MapTiles(const GameMap& map);

// The rows of one entity list in the Hierarchy: the map's tiles, thousands
// in a level, go under one row of their own, the other entities stay at the
// top. Both hold list positions, in list order.
struct HierarchyRows {
    std::vector<std::size_t> entities;
    std::vector<std::size_t> mapTiles;
    // Every tile of the list, shown or not: what the map row counts.
    std::size_t mapTileCount = 0;
};

// Sorts the list's positions into rows. listed tells whether the entity at a
// position has a row at all (live, with an entity record); shown whether the
// filter lets it through.
HierarchyRows SortHierarchyRows(const std::vector<Entity>& list,
                                const std::bitset<MAX_ENTITIES>& mapTiles,
                                const std::function<bool(std::size_t)>& listed,
                                const std::function<bool(std::size_t)>& shown);

// What the filter looks through for an entity: its shown name and its id, so
// that "Wall" and "1532" both find "Wall 1532".
std::string FilterText(const std::string& displayName, Entity entity);

}  // namespace kelvane
