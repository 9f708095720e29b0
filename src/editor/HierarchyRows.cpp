/*
 * Splits an entity list into map tiles and other entities for display, and builds the text a
 * filter searches. The tiles are first gathered into a bitset, so that sorting a long list needs
 * one bit test per entity instead of a search through the map's cells.
 */
#include "editor/HierarchyRows.h"

#include "world/GameMap.h"

namespace kelvane {

std::bitset<MAX_ENTITIES> MapTiles(const GameMap& map) {
    std::bitset<MAX_ENTITIES> tiles;
    for (const auto& [cell, entity] : map.Cells()) {
        // bitset::set throws when the id is out of range.
        if (entity < MAX_ENTITIES) {
            tiles.set(entity);
        }
    }
    return tiles;
}

HierarchyRows SortHierarchyRows(const std::vector<Entity>& list,
                                const std::bitset<MAX_ENTITIES>& mapTiles,
                                const std::function<bool(std::size_t)>& listed,
                                const std::function<bool(std::size_t)>& shown) {
    HierarchyRows rows;
    for (std::size_t position = 0; position < list.size(); ++position) {
        if (!listed(position)) {
            continue;
        }
        const Entity entity = list[position];
        const bool tile = entity < MAX_ENTITIES && mapTiles.test(entity);
        // Counted before the filter is asked: with 500 tiles of which 3 pass, the count is 500 and
        // mapTiles holds 3.
        rows.mapTileCount += tile ? 1 : 0;
        if (shown(position)) {
            (tile ? rows.mapTiles : rows.entities).push_back(position);
        }
    }
    return rows;
}

std::string FilterText(const std::string& displayName, Entity entity) {
    return displayName + " " + std::to_string(entity);
}

}  // namespace kelvane
