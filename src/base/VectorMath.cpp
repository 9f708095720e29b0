#include "base/VectorMath.h"

#include <glm/geometric.hpp>
#include <stdexcept>

namespace kelvane {
namespace {
constexpr float kShortestDirection = 1e-6f;
}  // namespace

std::optional<glm::vec2> TryNormalise(glm::vec2 v) {
    const float length = glm::length(v);
    // Written so that a NaN length also counts as too short.
    if (!(length > kShortestDirection)) {
        return std::nullopt;
    }
    return v / length;
}

glm::vec2 Normalise(glm::vec2 v) {
    const std::optional<glm::vec2> direction = TryNormalise(v);
    if (!direction) {
        throw std::runtime_error("Math error: Attempted to divide by Zero");
    }
    return *direction;
}

}  // namespace kelvane
