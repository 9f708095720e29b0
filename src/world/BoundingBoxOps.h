#pragma once

#include <glm/vec2.hpp>

#include "ecs/components/BoundingBox.h"

namespace kelvane {

// Whether an angle (degrees) counts as rotated: its integer part leaves a
// positive remainder modulo 180. Multiples of 180 and every negative angle
// count as unrotated, which the data relies on.
bool CountsAsRotated(float degrees);
bool CountsAsRotated(const BoundingBox& box);

// Builds a square of edge Size centred on position, unscaled and unrotated.
void SetUpSquare(BoundingBox& box, glm::vec2 position);
// Builds the box with corners min = a and max = b around their midpoint.
void SetUpFromPoints(BoundingBox& box, glm::vec2 a, glm::vec2 b);
// Moves the corners (and the unrotated min and max) to pivot + scale * offset.
void PlaceBox(BoundingBox& box);
// Turns the corners about the pivot by BBRotation; min and max stay unrotated.
void RotateBox(BoundingBox& box);

// Strict: boxes that only touch do not overlap.
bool OverlapAxisAligned(const BoundingBox& a, const BoundingBox& b);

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
