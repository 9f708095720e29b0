#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "ecs/components/GridComponent.h"

namespace kelvane {

// The shape of a rectangular grid of equal cells centred on a point. Rows
// count downwards from the top edge, columns rightwards from the left edge.
struct GridShape {
    int columns = 0;
    int rows = 0;
    glm::vec2 centre{0.0f};
    float tileWidth = 0.0f;
    float tileHeight = 0.0f;
};

struct GridCorners {
    glm::vec2 topLeft{0.0f};
    glm::vec2 bottomRight{0.0f};
};

// An odd count, or none, adds half a tile on each side, so that the centre
// falls on a tile centre.
GridCorners CornersOf(const GridShape& shape);

// The inner and right/bottom edge lines: columns left to right, rows top to
// bottom.
std::vector<GridLine> ColumnLinesOf(const GridShape& shape, const GridCorners& corners);
std::vector<GridLine> RowLinesOf(const GridShape& shape, const GridCorners& corners);

// Tile centres in row-major order from the top-left tile.
std::vector<glm::vec2> TileCentresOf(const GridShape& shape, const GridCorners& corners);

}  // namespace kelvane
