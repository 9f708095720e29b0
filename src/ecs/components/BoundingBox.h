/*
 * Stores a collision box as plain data: pivot, scale and rotation, beside corner points kept both
 * as positions and as distances from the pivot.
 */
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "ecs/components/Enums.h"

namespace kelvane {

struct BoundingBoxCorner {
    glm::vec2 Position{0.0f, 0.0f};
    glm::vec2 OffsetFromPivot{0.0f, 0.0f};

    bool operator==(const BoundingBoxCorner&) const = default;
};

// A collision box around a pivot, either axis-aligned or oriented (BBType).
struct BoundingBox {
    glm::vec2 Min_Position{0.0f, 0.0f};
    glm::vec2 Min_DistFromPivot{0.0f, 0.0f};
    glm::vec2 Max_Position{0.0f, 0.0f};
    glm::vec2 Max_DistFromPivot{0.0f, 0.0f};
    std::vector<BoundingBoxCorner> Corners;
    bool BoundingBoxSetup = false;
    float Size = 1.0f;
    glm::vec2 Pivot{0.0f, 0.0f};
    glm::vec2 BBScale{1.0f, 1.0f};
    float BBRotation = 0.0f;
    int BBType = BoundingBoxKind::Rectangle;

    // Equality is memberwise and exact, so boxes in the same place still differ when
    // BoundingBoxSetup or Corners differ.
    bool operator==(const BoundingBox&) const = default;
};

}  // namespace kelvane
