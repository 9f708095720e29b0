#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "graphics/QuadVertex.h"

namespace kelvane {

// A region of a texture: lower-left and upper-right texture coordinates.
struct UVRect {
    glm::vec2 min{0.0f, 0.0f};
    glm::vec2 max{1.0f, 1.0f};

    bool operator==(const UVRect&) const = default;
};

inline constexpr UVRect kFullTexture{};

// Where a quad goes: centred on position, turned by rotation degrees about z,
// scale giving its full width and height in world units.
struct QuadPlacement {
    glm::vec2 position{0.0f};
    float rotationDegrees = 0.0f;
    glm::vec2 scale{1.0f};
};

// The four corners of a quad, lower-left first and counter-clockwise, each
// with its share of the UV rectangle, the colour and the texture slot.
std::array<QuadVertex, 4> MakeQuad(const QuadPlacement& placement, const glm::vec4& colour,
                                   const UVRect& uv, int slot);

}  // namespace kelvane
