#include "graphics/ViewCulling.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace kelvane {
namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
// Clip space reaches 1; a quad must lie this far beyond an edge to be left
// out, well past any rounding between this test and the GPU's own.
constexpr float kEdge = 1.01f;

constexpr std::array<glm::vec2, 4> kUnitCorners{glm::vec2{-0.5f, -0.5f}, glm::vec2{0.5f, -0.5f},
                                                glm::vec2{0.5f, 0.5f}, glm::vec2{-0.5f, 0.5f}};

}  // namespace

bool QuadMayBeSeen(const glm::mat4& viewProjection, const QuadPlacement& placement) {
    const float angle = placement.rotationDegrees * kRadiansPerDegree;
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    // Counts of corners beyond the left, right, bottom and top edges.
    int left = 0, right = 0, bottom = 0, top = 0;
    for (const glm::vec2 unit : kUnitCorners) {
        const glm::vec2 scaled = unit * placement.scale;
        const glm::vec4 corner{placement.position.x + cosine * scaled.x - sine * scaled.y,
                               placement.position.y + sine * scaled.x + cosine * scaled.y, 0.0f,
                               1.0f};
        const glm::vec4 clip = viewProjection * corner;
        const float reach = kEdge * std::abs(clip.w);
        left += clip.x < -reach;
        right += clip.x > reach;
        bottom += clip.y < -reach;
        top += clip.y > reach;
    }
    return left < 4 && right < 4 && bottom < 4 && top < 4;
}

std::optional<glm::mat4> CullingViewProjection(const glm::mat4& projection, const glm::mat4& view) {
    const glm::mat4 viewProjection = projection * view;
    if (!CullingEnabled() || viewProjection == glm::mat4(1.0f)) {
        return std::nullopt;
    }
    return viewProjection;
}

bool CullingEnabled() {
    static const bool enabled = std::getenv("KELVANE_NO_CULLING") == nullptr;
    return enabled;
}

}  // namespace kelvane
