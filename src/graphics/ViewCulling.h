#pragma once

#include <glm/mat4x4.hpp>
#include <optional>

#include "graphics/QuadGeometry.h"

namespace kelvane {

// Whether any part of a sprite's quad may land on screen under the camera's
// projection times view. Only quads wholly beyond one edge of the view are
// reported unseen, with a margin, so the picture never loses a pixel.
bool QuadMayBeSeen(const glm::mat4& viewProjection, const QuadPlacement& placement);

// Culling can be switched off (KELVANE_NO_CULLING set in the environment) to
// compare pictures with and without it.
bool CullingEnabled();

// The frame's projection times view when what lies outside it may be left
// out: culling is on and a camera has set a view (a frame without one, the
// identity, has no screen to fit and draws everything).
std::optional<glm::mat4> CullingViewProjection(const glm::mat4& projection, const glm::mat4& view);

}  // namespace kelvane
