#pragma once

#include <glm/vec2.hpp>
#include <optional>

namespace kelvane {

// v / |v|. Throws std::runtime_error "Math error: Attempted to divide by
// Zero" when |v| <= 1e-6.
glm::vec2 Normalise(glm::vec2 v);

// The same without the throw: nothing for a vector too short to have a
// direction, such as the knockback between two bodies on one point. Callers
// skip that force.
std::optional<glm::vec2> TryNormalise(glm::vec2 v);

}  // namespace kelvane
