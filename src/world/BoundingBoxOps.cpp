/*
 * Sets up, places and turns bounding boxes and tests them for overlap. Set-up fixes each corner's
 * offset from the pivot, PlaceBox computes positions from those offsets, and RotateBox turns the
 * positions in place, so the calls belong in that order. The rotated test reads the corners, while
 * the axis-aligned and point tests read min and max, which RotateBox leaves alone.
 */
#include "world/BoundingBoxOps.h"

#include <cmath>
#include <numbers>

namespace kelvane {
namespace {

// Pivot, min and max must be set beforehand. The corners are listed going round the box, so that
// neighbours in the list share an edge; DiagonalHits relies on this when it pairs corner j with j
// + 1.
void SetCornersFromMinMax(BoundingBox& box) {
    box.Min_DistFromPivot = box.Min_Position - box.Pivot;
    box.Max_DistFromPivot = box.Max_Position - box.Pivot;
    const glm::vec2 lo = box.Min_Position;
    const glm::vec2 hi = box.Max_Position;
    box.Corners.clear();
    for (const glm::vec2 corner : {lo, glm::vec2{lo.x, hi.y}, hi, glm::vec2{hi.x, lo.y}}) {
        box.Corners.push_back({corner, corner - box.Pivot});
    }
    box.BoundingBoxSetup = true;
}

// Where the segment from `diagonal`'s pivot to each of its corners first
// crosses an edge of `edges`, if anywhere.
bool DiagonalHits(const BoundingBox& diagonal, const BoundingBox& edges, glm::vec2& displacement) {
    const std::size_t n = edges.Corners.size();
    const glm::vec2 r1s = diagonal.Pivot;
    for (const BoundingBoxCorner& corner : diagonal.Corners) {
        const glm::vec2 r1e = corner.Position;
        for (std::size_t j = 0; j < n; ++j) {
            const glm::vec2 r2s = edges.Corners[j].Position;
            const glm::vec2 r2e = edges.Corners[(j + 1) % n].Position;
            // t1 is the crossing's fraction along the diagonal and t2 along the edge. For a pivot
            // (0, 0), a corner (4, 4) and an edge from (3, 0) to (3, 8), h is 32, t1 is 24 / 32 =
            // 0.75 and t2 is 12 / 32 = 0.375, which is the point (3, 3).
            const float h = (r2e.x - r2s.x) * (r1s.y - r1e.y) - (r1s.x - r1e.x) * (r2e.y - r2s.y);
            const float t1 =
                ((r2s.y - r2e.y) * (r1s.x - r2s.x) + (r2e.x - r2s.x) * (r1s.y - r2s.y)) / h;
            const float t2 =
                ((r1s.y - r1e.y) * (r1s.x - r2s.x) + (r1e.x - r1s.x) * (r1s.y - r2s.y)) / h;
            // Parallel segments give h = 0 and non-finite t, which fail these tests.
            if (t1 >= 0.0f && t1 < 1.0f && t2 >= 0.0f && t2 < 1.0f) {
                // Adds the part of the diagonal beyond the crossing, (1, 1) in the example above.
                // The first hit in corner and edge order is taken, which need not be the nearest.
                displacement += (1.0f - t1) * (r1e - r1s);
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void SetUpSquare(BoundingBox& box, glm::vec2 position) {
    const glm::vec2 half{box.Size / 2.0f, box.Size / 2.0f};
    box.Pivot = position;
    box.Min_Position = position - half;
    box.Max_Position = position + half;
    SetCornersFromMinMax(box);
}

// The caller must pass the smaller coordinates as a: nothing sorts them, and the overlap and point
// tests assume min does not exceed max.
void SetUpFromPoints(BoundingBox& box, glm::vec2 a, glm::vec2 b) {
    box.Pivot = (a + b) / 2.0f;
    box.Min_Position = a;
    box.Max_Position = b;
    SetCornersFromMinMax(box);
}

// Works from the stored offsets, so repeated calls don't compound the scale. It also discards an
// earlier turn, and a rotated box needs RotateBox again afterwards.
void PlaceBox(BoundingBox& box) {
    for (BoundingBoxCorner& corner : box.Corners) {
        corner.Position = box.Pivot + box.BBScale * corner.OffsetFromPivot;
    }
    box.Min_Position = box.Pivot + box.BBScale * box.Min_DistFromPivot;
    box.Max_Position = box.Pivot + box.BBScale * box.Max_DistFromPivot;
}

void RotateBox(BoundingBox& box) {
    const float theta = 2.0f * std::numbers::pi_v<float> * box.BBRotation / 360.0f;
    // Nearly every box is unturned; cos and sin of a zero are exact, so the
    // corners come out the same without the calls.
    const float c = theta == 0.0f ? 1.0f : std::cos(theta);
    // Passing theta on keeps the sign of a negative zero, as sin does.
    const float s = theta == 0.0f ? theta : std::sin(theta);
    const glm::vec2 p = box.Pivot;
    for (BoundingBoxCorner& corner : box.Corners) {
        // Positions are turned from where they stand, so a second call without PlaceBox adds a
        // second turn. At 90 degrees an offset of (32, 32) becomes (-32, 32).
        const glm::vec2 d = corner.Position - p;
        corner.Position = {d.x * c - d.y * s + p.x, d.x * s + d.y * c + p.y};
    }
}

RotatedOverlap OverlapRotated(const BoundingBox& a, const BoundingBox& b) {
    RotatedOverlap result;
    // The second pass runs only when the first finds nothing, so the displacement comes from one
    // diagonal. A small box wholly inside the other and clear of its diagonals crosses no edge and
    // gives no overlap; a caller that cares about containment has to test the pivot too, as
    // CollisionPartition does.
    if (DiagonalHits(a, b, result.displacement)) {
        result.overlap = true;
        result.pass = 0;
    } else if (DiagonalHits(b, a, result.displacement)) {
        result.overlap = true;
        result.pass = 1;
    }
    return result;
}

bool BoxesOverlap(const BoundingBox& a, const BoundingBox& b) {
    if (CountsAsRotated(a) || CountsAsRotated(b)) {
        return OverlapRotated(a, b).overlap;
    }
    return OverlapAxisAligned(a, b);
}

bool PointInBox(glm::vec2 point, const BoundingBox& box) {
    // For a turned box this tests the unrotated extent, not the turned outline.
    return box.Min_Position.x <= point.x && point.x <= box.Max_Position.x &&
           box.Min_Position.y <= point.y && point.y <= box.Max_Position.y;
}

}  // namespace kelvane
