/*
 * Tests the tree that sorts bodies into quarters of a map so that collision code can ask for
 * neighbours. Bodies are inserted with colliders already in place, and queries by entity or by a
 * free box return what the touched leaves hold. The partition needs bounds before it accepts
 * anything, and it keeps the first ones until Reset. The tests cover dividing and collapsing,
 * bodies that lie in several leaves, and the paths by which maps and destroyed entities reach the
 * tree.
 */
#include "SimulationFixture.h"
#include "world/CollisionPartition.h"
#include "world/EntityFactory.h"
#include "world/MapPartition.h"

namespace kelvane::test {
namespace {

class CollisionPartitionTest : public SimulationTest {
protected:
    void SetUp() override {
        SimulationTest::SetUp();
        // The bounds put the root's centre at (160, 160), which the positions in the tests below
        // are chosen around.
        Partition().SetBounds({0.0f, 0.0f}, {320.0f, 320.0f});
    }

    static CollisionPartition& Partition() { return GetEngine().world.collisionPartition; }

    // A body whose collider already stands where it is, as after a collision step.
    static Entity MakePlaced(glm::vec2 position, float size = 10.0f, float rotation = 0.0f) {
        const Entity body = MakeBody(EntityType::Enemy, position, size);
        Get<TransformComponent>(body).Rotation = rotation;
        // No collision step runs here, so the box is built by hand. The partition sorts by the box
        // and not by the transform.
        BoundingBox& box = Get<ColliderComponent>(body).Box;
        box.BBRotation = rotation;
        SetUpSquare(box, position);
        RotateBox(box);
        return body;
    }
};

TEST_F(CollisionPartitionTest, ACrowdOnOnePointStopsDividingAtTheDepthBound) {
    std::vector<Entity> crowd;
    for (int i = 0; i < 25; ++i) {
        crowd.push_back(MakePlaced({100.0f, 100.0f}));
        Partition().Insert(crowd.back());
    }
    EXPECT_TRUE(Partition().IsDivided());
    // Dividing cannot separate bodies that share a point, so without the depth bound every further
    // level would be as full as the last.
    EXPECT_LE(Partition().Depth(), CollisionPartition::kMaxDepth);
    EXPECT_EQ(Partition().Query(crowd[7]), crowd) << "everyone shares the deepest leaf";
}

TEST_F(CollisionPartitionTest, RootDividesPastCapacityAndCollapsesBelowIt) {
    std::vector<Entity> bodies;
    for (int i = 0; i < 21; ++i) {
        // The centres run from x = 8 to x = 308, which spreads the bodies over both halves of the
        // root.
        bodies.push_back(MakePlaced({15.0f * static_cast<float>(i) + 8.0f, 40.0f}));
        Partition().Insert(bodies.back());
    }
    ASSERT_TRUE(Partition().IsDivided());
    Partition().Collapse();
    EXPECT_TRUE(Partition().IsDivided()) << "21 bodies keep the children";

    Partition().Remove(bodies[0]);
    Partition().Remove(bodies[1]);
    EXPECT_EQ(Partition().RootCount(), 19u);
    Partition().Collapse();
    EXPECT_FALSE(Partition().IsDivided());
    // Body 5 stands at x = 83, yet it now finds the one at 308 as well, because the whole root is
    // a single leaf.
    EXPECT_EQ(Partition().Query(bodies[5]).size(), 19u) << "the root works as a leaf again";
}

TEST_F(CollisionPartitionTest, QueriesReturnLeafNeighboursOnceInLeafOrder) {
    // Fill the lower left quarter so the root divides, then straddle the middle.
    std::vector<Entity> left;
    for (int i = 0; i < 20; ++i) {
        // The last of these reaches x = 146 and y = 25, so none crosses the middle at 160.
        left.push_back(MakePlaced({8.0f + 7.0f * static_cast<float>(i), 20.0f}));
        Partition().Insert(left.back());
    }
    // With a size of 20 it covers 150 to 170 on both axes and so lies in all four quarters. A
    // query visits each of those leaves but has to list it once.
    const Entity straddler = MakePlaced({160.0f, 160.0f}, 20.0f);
    const Entity farAway = MakePlaced({300.0f, 300.0f});
    Partition().Insert(straddler);
    Partition().Insert(straddler);
    Partition().Insert(farAway);
    ASSERT_TRUE(Partition().IsDivided());
    EXPECT_EQ(Partition().RootCount(), 22u) << "a second insert changes nothing";

    const std::vector<Entity> aroundStraddler = Partition().Query(straddler);
    // Children in order: upper left, upper right, lower left, lower right.
    ASSERT_FALSE(aroundStraddler.empty());
    // The upper left leaf comes first, and the straddler is the one body in it.
    EXPECT_EQ(aroundStraddler.front(), straddler);
    EXPECT_EQ(std::count(aroundStraddler.begin(), aroundStraddler.end(), straddler), 1);
    EXPECT_TRUE(IsListed(aroundStraddler, farAway)) << "shares the upper right quarter";
    EXPECT_TRUE(Partition().Query(MakePlaced({50.0f, 50.0f})).empty()) << "never inserted";

    // A query by box needs no entity, so it can look at a place where nothing was inserted.
    BoundingBox probe;
    probe.Size = 4.0f;
    SetUpSquare(probe, {300.0f, 300.0f});
    const std::vector<Entity> underProbe = Partition().Query(probe);
    EXPECT_TRUE(IsListed(underProbe, farAway));
    EXPECT_FALSE(IsListed(underProbe, left[0]));

    Partition().Remove(farAway);
    EXPECT_FALSE(IsListed(Partition().Query(straddler), farAway));
    EXPECT_TRUE(Partition().Query(farAway).empty());
}

TEST_F(CollisionPartitionTest, RotatedBodiesInsideANodeAreFoundByTheirPivot) {
    // Turned 45 degrees, small, and away from the diagonals of the bounds, so
    // that no diagonal of either reaches an edge of the other.
    const Entity turned = MakePlaced({100.0f, 200.0f}, 10.0f, 45.0f);
    Partition().Insert(turned);
    EXPECT_EQ(Partition().Query(turned), std::vector<Entity>{turned});
}

TEST_F(CollisionPartitionTest, BoundsAreTakenOncePerResetAndBodiesNeedACollider) {
    // The body below lies outside these second bounds, so a count of 1 shows that they were
    // ignored.
    Partition().SetBounds({1000.0f, 1000.0f}, {2000.0f, 2000.0f});
    const Entity inside = MakePlaced({50.0f, 50.0f});
    Partition().Insert(inside);
    EXPECT_EQ(Partition().RootCount(), 1u) << "the first bounds stay";

    const Entity bare = MakeEntity(EntityType::Enemy, {50.0f, 50.0f});
    Partition().Insert(bare);
    Partition().Insert(kNoEntity);
    EXPECT_EQ(Partition().RootCount(), 1u);

    Partition().Reset();
    EXPECT_FALSE(Partition().IsEnabled());
    // After Reset there are no bounds, and an insert has no effect until new ones are set.
    Partition().Insert(inside);
    EXPECT_TRUE(Partition().Query(inside).empty());
}

TEST_F(CollisionPartitionTest, DestroyedGameEntitiesLeaveThePartition) {
    const Entity kept = MakePlaced({50.0f, 50.0f});
    const Entity gone = MakePlaced({52.0f, 50.0f});
    Partition().Insert(kept);
    Partition().Insert(gone);
    DestroyGameEntity(GetEngine().world, gone);
    // An entry left behind would hand out the id of an entity that no longer exists.
    EXPECT_EQ(Partition().Query(kept), std::vector<Entity>{kept});
    EXPECT_EQ(Partition().RootCount(), 1u);
}

TEST_F(CollisionPartitionTest, AMapGivesBoundsAndItsWallsWhereTheyStand) {
    // SetUp has already given bounds, and the map's own would be ignored without this reset.
    Partition().Reset();
    GameMap map{GetEngine().world};
    map.gridMin = {0.0f, -320.0f};
    map.gridMax = {320.0f, 0.0f};
    // Loaded walls carry boxes from the file; this one was never placed.
    const Entity wall = MakeBody(EntityType::BreakableWall, {40.0f, -70.0f}, 32.0f);
    map.breakableWalls = {wall};
    AdmitMapToPartition(GetEngine().world, map);
    ASSERT_TRUE(Partition().IsEnabled());
    BoundingBox probe;
    SetUpSquare(probe, {40.0f, -70.0f});
    // The wall is found at its transform, so its box must have been placed before it was inserted.
    EXPECT_EQ(Partition().Query(probe), std::vector<Entity>{wall});
}

}  // namespace
}  // namespace kelvane::test
