/*
 * Cuts the unit texture square into equal cells, row by row from the top of the image.
 */
#include "graphics/UVGrid.h"

namespace kelvane {

UVGrid BuildUVGrid(int rows, int columns) {
    if (rows < 1 || columns < 1 || rows > kMaxUVGridSide || columns > kMaxUVGridSide) {
        return {};
    }
    const float cellWidth = 1.0f / static_cast<float>(columns);
    const float cellHeight = 1.0f / static_cast<float>(rows);
    UVGrid grid(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        // With 2 rows and 4 columns, row 0 column 1 spans u 0.25 to 0.5 and v 0.5 to 1.
        for (int column = 0; column < columns; ++column) {
            // Texture v grows upwards while rows count down from the top.
            grid[row].push_back({{column * cellWidth, 1.0f - (row + 1) * cellHeight},
                                 {(column + 1) * cellWidth, 1.0f - row * cellHeight}});
        }
    }
    return grid;
}

}  // namespace kelvane
