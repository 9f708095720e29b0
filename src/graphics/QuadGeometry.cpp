#include "graphics/QuadGeometry.h"

#include <cmath>

namespace kelvane {
namespace {

// Degrees to radians, as single-precision as the vertices.
constexpr float kRadiansPerDegree = 0.017453292f;

constexpr std::array<glm::vec2, 4> kUnitCorners{glm::vec2{-0.5f, -0.5f}, glm::vec2{0.5f, -0.5f},
                                                glm::vec2{0.5f, 0.5f}, glm::vec2{-0.5f, 0.5f}};

}  // namespace

std::array<QuadVertex, 4> MakeQuad(const QuadPlacement& placement, const glm::vec4& colour,
                                   const UVRect& uv, int slot) {
    // Scale, then rotate, then translate: the model matrix of a sprite,
    // applied to each corner without building the matrix.
    const float angle = placement.rotationDegrees * kRadiansPerDegree;
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    const std::array<glm::vec2, 4> texCoords{
        glm::vec2{uv.min.x, uv.min.y}, glm::vec2{uv.max.x, uv.min.y}, glm::vec2{uv.max.x, uv.max.y},
        glm::vec2{uv.min.x, uv.max.y}};
    std::array<QuadVertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const glm::vec2 scaled = kUnitCorners[i] * placement.scale;
        quad[i].position = {placement.position.x + cosine * scaled.x - sine * scaled.y,
                            placement.position.y + sine * scaled.x + cosine * scaled.y, 0.0f};
        quad[i].colour = colour;
        quad[i].texCoord = texCoords[i];
        quad[i].slot = static_cast<float>(slot);
    }
    return quad;
}

}  // namespace kelvane
