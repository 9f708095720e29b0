#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace kelvane {

// One cell of a sprite sheet of equal cells, with how long an animation shows it.
struct UVFrame {
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    float duration = 0.5f;
};

// Rows of frames, row 0 being the top row of the image.
using UVGrid = std::vector<std::vector<UVFrame>>;

// Sheets larger than this per side come from a mistyped count, not from art.
inline constexpr int kMaxUVGridSide = 64;

// The frames of a sheet of rows by columns equal cells. A side of 0 (nothing
// to divide) or above kMaxUVGridSide gives an empty grid.
UVGrid BuildUVGrid(int rows, int columns);

}  // namespace kelvane
