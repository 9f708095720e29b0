#pragma once

#include <glm/mat4x4.hpp>

#include "graphics/QuadGeometry.h"

namespace kelvane {

// Whether any part of a sprite's quad may land on screen under the camera's
// projection times view. Only quads wholly beyond one edge of the view are
// reported unseen, with a margin, so the picture never loses a pixel.
bool QuadMayBeSeen(const glm::mat4& viewProjection, const QuadPlacement& placement);

// Culling can be switched off (KELVANE_NO_CULLING set in the environment) to
// compare pictures with and without it.
bool CullingEnabled();

}  // namespace kelvane
