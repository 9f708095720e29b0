/*
 * Moves a body that overlaps a solid, keeping its transform and its collider box in step.
 * Unrotated pairs use a sweep from the previous box to choose one axis, and only that coordinate
 * is recomputed; rotated pairs are shifted by the displacement the overlap test reports. The box
 * is placed again after each move, so that a caller working through several solids tests the next
 * one from the new position.
 */
#include "systems/motion/CollisionResponse.h"

#include <algorithm>
#include <limits>

#include "ecs/components/ColliderComponent.h"
#include "ecs/components/TransformComponent.h"
#include "world/BoundingBoxOps.h"

namespace kelvane {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Stops the body a hair before the moment of contact.
constexpr float kContactMargin = 0.01f;

struct AxisTimes {
    float entry;
    float exit;
};

// Times at which the previous box [pmin, pmax], moving at v, starts and stops
// overlapping [smin, smax] on one axis.
AxisTimes SweepAxis(float pmin, float pmax, float smin, float smax, float v) {
    // Without movement the axis never starts or stops overlapping, so infinite times leave the
    // decision to the other axis and avoid dividing by zero.
    if (v == 0.0f) {
        return {-kInfinity, kInfinity};
    }
    // Entry is measured between the facing sides and exit between the far ones. A box spanning 0
    // to 10 with v = 20 against 15 to 25 gives 5 / 20 = 0.25 and 25 / 20 = 1.25.
    const float entryDistance = v > 0.0f ? smin - pmax : smax - pmin;
    const float exitDistance = v > 0.0f ? smax - pmin : smin - pmax;
    return {entryDistance / v, exitDistance / v};
}

struct Sweep {
    float entry;
    bool blockedOnX;
};

Sweep SweepAgainst(const BoundingBox& previous, const BoundingBox& solid, glm::vec2 v) {
    const AxisTimes x = SweepAxis(previous.Min_Position.x, previous.Max_Position.x,
                                  solid.Min_Position.x, solid.Max_Position.x, v.x);
    const AxisTimes y = SweepAxis(previous.Min_Position.y, previous.Max_Position.y,
                                  solid.Min_Position.y, solid.Max_Position.y, v.y);
    // Boxes overlap only while both axes do, so the later entry decides: 0.2 on x and 0.5 on y
    // give 0.5, blocked on y.
    const float entry = std::max(x.entry, y.entry);
    const float exit = std::min(x.exit, y.exit);
    // x wins a tie.
    const bool blockedOnX = entry == x.entry;
    const bool missed =
        entry > exit || (x.entry < 0.0f && y.entry < 0.0f) || x.entry > 1.0f || y.entry > 1.0f;
    return {missed ? 1.0f : entry, blockedOnX};
}

void MoveTo(MovingBody& body, glm::vec2 pivot) {
    BoundingBox& box = body.collider.Box;
    box.Pivot = pivot;
    // Undoes the offset that was added when the pivot was derived from the transform; changing one
    // without the other would pull the two apart.
    body.transform.Position = pivot - body.collider.TransformOffset;
    PlaceBox(box);
    RotateBox(box);
}

}  // namespace

void ResolveAxisAligned(MovingBody& body, const ColliderComponent& solid, float dt) {
    if (!OverlapAxisAligned(body.collider.Box, solid.Box)) {
        return;
    }
    // Resolving never writes PreviousBox, so every solid met in a step is swept from the same
    // starting box.
    const BoundingBox& previous = body.collider.PreviousBox;
    const Sweep sweep = SweepAgainst(previous, solid.Box, body.velocity);
    const glm::vec2 travelled = body.velocity * dt * (sweep.entry - kContactMargin);
    glm::vec2 pivot = body.collider.Box.Pivot;
    if (sweep.blockedOnX) {
        pivot.x = previous.Pivot.x + travelled.x;
    } else {
        pivot.y = previous.Pivot.y + travelled.y;
    }
    MoveTo(body, pivot);
}

void ResolveRotated(MovingBody& body, const ColliderComponent& solid) {
    const RotatedOverlap hit = OverlapRotated(body.collider.Box, solid.Box);
    if (!hit.overlap) {
        return;
    }
    // The body's own diagonal reaching in means it must back off; the solid's
    // diagonal reaching into the body means it is pushed along it.
    const float direction = hit.pass == 1 ? 1.0f : -1.0f;
    // A displacement of (3, -2) is applied as it is on pass 1 and as (-3, 2) otherwise. Velocity
    // and dt play no part here.
    const glm::vec2 push = direction * hit.displacement;
    body.transform.Position += push;
    BoundingBox& box = body.collider.Box;
    box.Pivot += push;
    PlaceBox(box);
    RotateBox(box);
}

void Resolve(MovingBody& body, const ColliderComponent& solid, float dt) {
    // One rotated box is enough, because the axis-aligned test compares only minimum and maximum
    // corners.
    if (CountsAsRotated(body.collider.Box) || CountsAsRotated(solid.Box)) {
        ResolveRotated(body, solid);
    } else {
        ResolveAxisAligned(body, solid, dt);
    }
}

}  // namespace kelvane
