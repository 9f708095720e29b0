#pragma once

#include <cmath>
#include <glm/vec2.hpp>

#include "ecs/components/BoundingBox.h"

namespace kelvane {

// Whether an angle (degrees) counts as rotated: its integer part leaves a
// positive remainder modulo 180. Multiples of 180 and every negative angle
// count as unrotated, which the data relies on.
// Inline because collision asks it for every candidate of every body.
inline bool CountsAsRotated(float degrees) {
    // Below 1 (and for NaN) the integer part is 0 or negative: unrotated.
    // This is nearly every box, so it is answered first.
    if (!(degrees >= 1.0f)) {
        return false;
    }
    constexpr float kIntRange = 2147483520.0f;
    if (degrees < kIntRange) {
        return static_cast<int>(degrees) % 180 > 0;
    }
    // Too large for an int; fmod of a whole number is exact.
    return std::fmod(std::trunc(degrees), 180.0f) > 0.0f;
}
inline bool CountsAsRotated(const BoundingBox& box) {
    return CountsAsRotated(box.BBRotation);
}

// Builds a square of edge Size centred on position, unscaled and unrotated.
void SetUpSquare(BoundingBox& box, glm::vec2 position);
// Builds the box with corners min = a and max = b around their midpoint.
void SetUpFromPoints(BoundingBox& box, glm::vec2 a, glm::vec2 b);
// Moves the corners (and the unrotated min and max) to pivot + scale * offset.
void PlaceBox(BoundingBox& box);
// Turns the corners about the pivot by BBRotation; min and max stay unrotated.
void RotateBox(BoundingBox& box);

// Strict: boxes that only touch do not overlap.
inline bool OverlapAxisAligned(const BoundingBox& a, const BoundingBox& b) {
    return a.Min_Position.x < b.Max_Position.x && a.Min_Position.y < b.Max_Position.y &&
           b.Min_Position.x < a.Max_Position.x && b.Min_Position.y < a.Max_Position.y;
}

struct RotatedOverlap {
    bool overlap = false;
    // How far the hitting diagonal reaches into the other box.
    glm::vec2 displacement{0.0f, 0.0f};
    // 0 when a's diagonal hit b's edge, 1 when b's diagonal hit a's edge.
    int pass = 0;
};
// The diagonal test: a segment from a box's pivot to one of its corners
// crossing an edge of the other box.
RotatedOverlap OverlapRotated(const BoundingBox& a, const BoundingBox& b);

// The rotated test when either box counts as rotated, else the axis-aligned one.
bool BoxesOverlap(const BoundingBox& a, const BoundingBox& b);

// Inclusive: a point on an edge is inside.
bool PointInBox(glm::vec2 point, const BoundingBox& box);

}  // namespace kelvane
