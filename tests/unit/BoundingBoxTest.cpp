/*
 * Checks the box geometry and vector normalising that collisions rest on. Square() takes a box
 * through set-up, placement and rotation, and the tests then put such boxes to the overlap
 * functions. An angle that counts as rotated sends a pair to the diagonal test, otherwise the
 * unrotated extents decide. Expected values follow from half edges and half diagonals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/VectorMath.h"
#include "world/BoundingBoxOps.h"

namespace kelvane {
namespace {

BoundingBox Square(glm::vec2 centre, float size, float rotation = 0.0f) {
    BoundingBox box;
    box.Size = size;
    box.BBRotation = rotation;
    // Size and angle are set before these calls. RotateBox comes last because it turns the corners
    // that PlaceBox has put in place.
    SetUpSquare(box, centre);
    PlaceBox(box);
    RotateBox(box);
    return box;
}

// The angle is cut to whole degrees first: 179.9 counts as 179, while 0.9 and 180.7 become 0 and
// 180. A C++ remainder keeps the sign of its dividend, so -30 and -200 do not count.
TEST(BoundingBoxTest, OnlyPositiveRemaindersOfTheIntegerAngleCountAsRotated) {
    const struct {
        float degrees;
        bool rotated;
    } rows[] = {
        {0.0f, false},
        {180.0f, false},
        {360.0f, false},
        {-30.0f, false},
        {-200.0f, false},
        {30.0f, true},
        {200.0f, true},
        {179.9f, true},
        {0.9f, false},
        {180.7f, false},
        {std::numeric_limits<float>::quiet_NaN(), false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(CountsAsRotated(row.degrees), row.rotated) << row.degrees;
    }
}

TEST(BoundingBoxTest, OverlapUsesTheDiagonalTestOnlyForBoxesThatCountAsRotated) {
    // A square of edge 10 at the origin against one at (9, 9): their unrotated
    // extents overlap, but turned by 45 degrees the first is a diamond that
    // stops short of the second.
    const struct {
        float degrees;
        bool overlap;
    } rows[] = {{0.0f, true}, {-45.0f, true}, {180.0f, true}, {45.0f, false}, {225.0f, false}};
    // This box's nearest corner is (4, 4), where x + y is 8, and the diamond ends at x + y = 7.07.
    // At -45 degrees the shape is the same, but the extents decide, and 5 lies past 4.
    const BoundingBox other = Square({9.0f, 9.0f}, 10.0f);
    for (const auto& row : rows) {
        const BoundingBox turned = Square({0.0f, 0.0f}, 10.0f, row.degrees);
        EXPECT_EQ(BoxesOverlap(turned, other), row.overlap) << row.degrees;
        EXPECT_EQ(BoxesOverlap(other, turned), row.overlap) << row.degrees;
    }
}

TEST(BoundingBoxTest, TouchingEdgesDoNotOverlapButAPointOnAnEdgeIsInside) {
    const BoundingBox left = Square({5.0f, 5.0f}, 10.0f);
    const BoundingBox right = Square({15.0f, 5.0f}, 10.0f);
    const BoundingBox above = Square({5.0f, 15.0f}, 10.0f);
    EXPECT_FALSE(OverlapAxisAligned(left, right));
    EXPECT_FALSE(OverlapAxisAligned(left, above));
    // The neighbour's left edge is now at 14.99 - 5 = 9.99, just inside the edge at 10.
    EXPECT_TRUE(OverlapAxisAligned(left, Square({14.99f, 5.0f}, 10.0f)));
    EXPECT_TRUE(PointInBox({10.0f, 10.0f}, left));
    EXPECT_TRUE(PointInBox({0.0f, 5.0f}, left));
    EXPECT_FALSE(PointInBox({10.01f, 5.0f}, left));
}

TEST(BoundingBoxTest, PlacementScalesOffsetsAndRotationTurnsOnlyTheCorners) {
    BoundingBox box;
    SetUpSquare(box, {0.0f, 0.0f});
    box.Pivot = {100.0f, 50.0f};
    box.BBScale = {64.0f, 32.0f};
    box.BBRotation = 90.0f;
    // Corner offsets are half a unit before scaling, so min x is 100 - 0.5 * 64 = 68.
    PlaceBox(box);
    EXPECT_EQ(box.Min_Position, glm::vec2(68.0f, 34.0f));
    EXPECT_EQ(box.Max_Position, glm::vec2(132.0f, 66.0f));
    RotateBox(box);
    EXPECT_EQ(box.Min_Position, glm::vec2(68.0f, 34.0f)) << "min and max are never rotated";
    // The first corner (min x, min y) turns a quarter anticlockwise about the pivot.
    EXPECT_NEAR(box.Corners[0].Position.x, 116.0f, 1e-3f);
    // From the pivot the corner lies at (-32, -16). The turn maps (x, y) to (-y, x), which gives
    // (16, -32) and so (116, 18).
    EXPECT_NEAR(box.Corners[0].Position.y, 18.0f, 1e-3f);
}

TEST(BoundingBoxTest, TwoPointSetUpCentresThePivot) {
    BoundingBox box;
    SetUpFromPoints(box, {-10.0f, 0.0f}, {30.0f, 20.0f});
    EXPECT_TRUE(box.BoundingBoxSetup);
    EXPECT_EQ(box.Pivot, glm::vec2(10.0f, 10.0f));
    ASSERT_EQ(box.Corners.size(), 4u);
    EXPECT_EQ(box.Corners[1].Position, glm::vec2(-10.0f, 20.0f));
    EXPECT_EQ(box.Corners[3].OffsetFromPivot, glm::vec2(20.0f, -10.0f));
}

TEST(BoundingBoxTest, DiagonalTestReportsWhichBoxReachedIn) {
    const BoundingBox small = Square({0.0f, 0.0f}, 10.0f, 45.0f);
    // The small box's right corner reaches 2.07 units into the big one.
    const BoundingBox big = Square({10.0f, 0.0f}, 10.0f, 0.0f);
    const RotatedOverlap hit = OverlapRotated(small, big);
    ASSERT_TRUE(hit.overlap);
    // Pass 0 goes with a corner of the first argument, and the displacement points from that box
    // into the other.
    EXPECT_EQ(hit.pass, 0);
    EXPECT_NEAR(hit.displacement.x, 7.0710678f - 5.0f, 1e-3f);
    EXPECT_NEAR(hit.displacement.y, 0.0f, 1e-3f);

    const RotatedOverlap none = OverlapRotated(small, Square({30.0f, 0.0f}, 10.0f));
    EXPECT_FALSE(none.overlap);
}

TEST(BoundingBoxTest, CoincidentBoxesDoNotProduceNonFiniteDisplacements) {
    const BoundingBox a = Square({5.0f, 5.0f}, 10.0f, 30.0f);
    const RotatedOverlap hit = OverlapRotated(a, a);
    // Two boxes with one centre have no direction between them, so dividing by that distance would
    // give NaN or infinity.
    EXPECT_TRUE(std::isfinite(hit.displacement.x) && std::isfinite(hit.displacement.y));
}

TEST(BoundingBoxTest, NormaliseRefusesVectorsWithoutDirection) {
    EXPECT_EQ(Normalise({3.0f, 4.0f}), glm::vec2(0.6f, 0.8f));
    EXPECT_FALSE(TryNormalise({0.0f, 0.0f}).has_value());
    // A length this close to zero is refused as well, not just an exact zero.
    EXPECT_FALSE(TryNormalise({1e-7f, 0.0f}).has_value());
    try {
        Normalise({0.0f, 0.0f});
        FAIL() << "a zero vector has no direction";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Math error: Attempted to divide by Zero");
    }
}

}  // namespace
}  // namespace kelvane
