/*
 * Keeps a tile grid as data: its corners, tile size and counts, the line segments and tile
 * centres, and a map of placed entities.
 */
#pragma once

#include <glm/vec2.hpp>
#include <map>
#include <string_view>
#include <vector>

#include "ecs/Entity.h"

namespace kelvane {

struct GridLine {
    glm::vec2 Start{0.0f, 0.0f};
    glm::vec2 End{0.0f, 0.0f};

    bool operator==(const GridLine&) const = default;
};

// Tiles holds at most one entity per index, and an index missing from the map has none placed.
struct GridComponent {
    static constexpr std::string_view kName = "GridComponent";

    // Tile index to the entity placed there.
    std::map<int, Entity> Tiles;
    std::vector<GridLine> RowLines;
    std::vector<GridLine> ColumnLines;
    int LineWidth = 1;
    std::vector<glm::vec2> TileCentres;
    glm::vec2 TopLeft{0.0f, 0.0f};
    glm::vec2 BottomRight{0.0f, 0.0f};
    glm::vec2 LastPosition{0.0f, 0.0f};
    float TileWidth = 0.0f;
    float TileHeight = 0.0f;
    int Columns = 0;
    int Rows = 0;

    bool operator==(const GridComponent&) const = default;
};

}  // namespace kelvane
