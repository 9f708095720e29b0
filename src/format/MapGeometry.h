#pragma once

#include <glm/vec2.hpp>

namespace kelvane {

class ISerializer;

// The grid a map file lays its cells on, written under the root before the
// cell entities.
struct MapGeometry {
    int width = 0;
    int height = 0;
    glm::vec2 tile{0.0f};
    glm::vec2 gridMin{0.0f};
    glm::vec2 gridMax{0.0f};
};

void WriteMapGeometry(ISerializer& writer, const MapGeometry& map);

}  // namespace kelvane
