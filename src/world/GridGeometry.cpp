/*
 * Turns the shape of a grid into the corners, lines and tile centres that TileGrid stores. The
 * corners come first, and the other functions measure from the top-left one; y grows upwards, so
 * going down a row subtracts a tile height. Nothing is kept between calls.
 */
#include "world/GridGeometry.h"

namespace kelvane {
namespace {

float HalfExtent(int count, float tileSize) {
    // Five tiles of 2 give 4 + 1 = 5 and four give 4, half the full width in both cases. A count
    // of 0 still gives half a tile, so an empty grid has corners one tile apart.
    const float whole = static_cast<float>(count / 2) * tileSize;
    return count % 2 == 1 || count == 0 ? whole + tileSize / 2.0f : whole;
}

}  // namespace

GridCorners CornersOf(const GridShape& shape) {
    const float halfWidth = HalfExtent(shape.columns, shape.tileWidth);
    const float halfHeight = HalfExtent(shape.rows, shape.tileHeight);
    return {{shape.centre.x - halfWidth, shape.centre.y + halfHeight},
            {shape.centre.x + halfWidth, shape.centre.y - halfHeight}};
}

std::vector<GridLine> ColumnLinesOf(const GridShape& shape, const GridCorners& corners) {
    std::vector<GridLine> lines;
    // Counting from 1 leaves out the left edge: four columns of 2 centred on 0 give lines at -2,
    // 0, 2 and 4.
    for (int i = 1; i <= shape.columns; ++i) {
        const float x = corners.topLeft.x + static_cast<float>(i) * shape.tileWidth;
        if (x <= corners.bottomRight.x) {
            lines.push_back({{x, corners.topLeft.y}, {x, corners.bottomRight.y}});
        }
    }
    return lines;
}

std::vector<GridLine> RowLinesOf(const GridShape& shape, const GridCorners& corners) {
    std::vector<GridLine> lines;
    for (int j = 1; j <= shape.rows; ++j) {
        const float y = corners.topLeft.y - static_cast<float>(j) * shape.tileHeight;
        if (y >= corners.bottomRight.y) {
            lines.push_back({{corners.topLeft.x, y}, {corners.bottomRight.x, y}});
        }
    }
    return lines;
}

std::vector<glm::vec2> TileCentresOf(const GridShape& shape, const GridCorners& corners) {
    std::vector<glm::vec2> centres;
    // Two negative counts would multiply to a positive number of tiles, so the signs are tested
    // before the product.
    if (shape.columns <= 0 || shape.rows <= 0) {
        return centres;
    }
    const glm::vec2 first{corners.topLeft.x + shape.tileWidth / 2.0f,
                          corners.topLeft.y - shape.tileHeight / 2.0f};
    glm::vec2 centre = first;
    const int count = shape.columns * shape.rows;
    centres.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        centres.push_back(centre);
        // The last tile of a row sends the centre back to the left and one tile down. Tile k thus
        // lies in row k / columns and column k % columns, the numbering TileIndexAt relies on.
        if (k % shape.columns == shape.columns - 1) {
            centre.x = first.x;
            centre.y -= shape.tileHeight;
        } else {
            centre.x += shape.tileWidth;
        }
    }
    return centres;
}

}  // namespace kelvane
