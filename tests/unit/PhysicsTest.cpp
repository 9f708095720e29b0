/*
 * Checks PhysicsSystem's step and its event handlers with numbers that can be worked out by hand.
 * MakeMover puts a body at the origin, so its position afterwards is the distance moved; Step then
 * runs one update, while impulses and displacements are sent as events and take effect as soon as
 * they are published. With mass 1 and a step of 1/60 s, a force of 600 is worth 10 units of speed.
 */
#include <cmath>
#include <limits>

#include "SimulationFixture.h"
#include "systems/motion/PhysicsSystem.h"

namespace kelvane::test {
namespace {

class PhysicsTest : public SimulationTest {
protected:
    static void Step() { Ecs().GetSystem<PhysicsSystem>()->Update(); }

    static Entity MakeMover(glm::vec2 velocity, glm::vec2 force = {0.0f, 0.0f}) {
        const Entity body = MakeBody(EntityType::Enemy, {0.0f, 0.0f});
        Get<RigidBodyComponent>(body).Velocity = velocity;
        Get<RigidBodyComponent>(body).Force = force;
        return body;
    }
};

TEST_F(PhysicsTest, WithoutForceSpeedFallsToTwoThirdsPerStepThenRests) {
    const Entity body = MakeMover({30.0f, 0.0f});
    float expected = 30.0f;
    int steps = 0;
    while (Get<RigidBodyComponent>(body).Velocity.x != 0.0f) {
        Step();
        // 40/60 is the two thirds of the test's name: 30, 20, 13.3 and so on.
        expected *= 40.0f * Dt();
        ++steps;
        // Below 0.1 the system sets the speed to exactly 0, so the decayed value no longer
        // compares. That jump is also what ends the loop.
        if (expected >= 0.1f) {
            EXPECT_NEAR(Get<RigidBodyComponent>(body).Velocity.x, expected, 1e-3f) << steps;
        }
        // Stops the loop if the speed never reaches exactly 0.
        ASSERT_LT(steps, 100);
    }
    // 30 (2/3)^14 is about 0.103, (2/3)^15 about 0.069.
    EXPECT_EQ(steps, 15);
}

TEST_F(PhysicsTest, SpeedLimitPinsOnlyWhileTheForcePushesFurther) {
    struct Row {
        float velocity;
        float force;
        float limit;
        float expected;
    };
    // Mass 1 and dt = 1/60, so a force of 600 changes the speed by 10.
    const Row rows[] = {
        {150.0f, 600.0f, 100.0f, 100.0f},   // faster than the limit after an impulse: pinned
        {150.0f, -600.0f, 100.0f, 140.0f},  // braking is never limited
        {-150.0f, -600.0f, 100.0f, -100.0f},
        {100.0f, 600.0f, 100.0f, 100.0f},  // at the limit
        {50.0f, 600.0f, 100.0f, 60.0f},
        {0.0f, 600.0f, 0.0f, 0.0f},  // a zero limit never starts a resting body
        {5.0f, 600.0f, 0.0f, 0.0f},  // ... and pins a moving one to zero
    };
    for (const Row& row : rows) {
        SetUp();
        const Entity body = MakeMover({row.velocity, 0.0f}, {row.force, 0.0f});
        // Only x is pushed in these rows; the limit for y plays no part.
        Get<RigidBodyComponent>(body).MaxVelocity = {row.limit, 100.0f};
        Step();
        EXPECT_NEAR(Get<RigidBodyComponent>(body).Velocity.x, row.expected, 1e-3f)
            << "velocity " << row.velocity << " force " << row.force << " limit " << row.limit;
    }
}

TEST_F(PhysicsTest, WallsAndFloorsNeverMoveButUntypedBodiesDo) {
    const Entity wall = MakeMover({50.0f, 0.0f}, {600.0f, 0.0f});
    // The type is changed after the body is made, so the three movers differ in nothing else.
    Get<EntityComponent>(wall).Type = EntityType::Wall;
    const Entity floor = MakeMover({50.0f, 0.0f}, {600.0f, 0.0f});
    Get<EntityComponent>(floor).Type = EntityType::Floor;
    const Entity untyped = MakeMover({50.0f, 0.0f}, {600.0f, 0.0f});
    // The check for walls and floors has to cope with a missing EntityComponent and treat such a
    // body as movable.
    Ecs().RemoveComponent<EntityComponent>(untyped);

    Step();
    EXPECT_EQ(PositionOf(wall), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(PositionOf(floor), glm::vec2(0.0f, 0.0f));
    EXPECT_GT(PositionOf(untyped).x, 0.0f);
}

TEST_F(PhysicsTest, ImpulseReplacesVelocityAndModeOneMovesAtOnce) {
    // A zero limit does not hold back an impulse.
    const Entity body = MakeMover({-40.0f, 7.0f});
    Get<RigidBodyComponent>(body).MaxVelocity = {0.0f, 0.0f};
    Publish(ApplyForceEvent{body, {600.0f, 0.0f}, 1});
    // 600/60 = 10 replaces the old -40 instead of adding to it, which would give -30, and the
    // untouched axis drops from 7 to 0.
    EXPECT_FLOAT_EQ(Get<RigidBodyComponent>(body).Velocity.x, 10.0f);
    EXPECT_EQ(Get<RigidBodyComponent>(body).Velocity.y, 0.0f);
    // Mode 1 also moves the body by one step at the new speed, 10/60, without waiting for an
    // update.
    EXPECT_FLOAT_EQ(PositionOf(body).x, 10.0f / 60.0f);

    Publish(ApplyForceEvent{body, {0.0f, 1200.0f}, 0});
    EXPECT_EQ(Get<RigidBodyComponent>(body).Velocity.x, 0.0f);
    EXPECT_FLOAT_EQ(Get<RigidBodyComponent>(body).Velocity.y, 20.0f);
    EXPECT_FLOAT_EQ(PositionOf(body).y, 0.0f) << "other modes only set the velocity";
}

TEST_F(PhysicsTest, NonPositiveMassNeitherAcceleratesNorTakesImpulses) {
    // Dividing by 0 would give an infinite speed, and NaN fails every comparison, so a test for
    // mass <= 0 alone would let it through.
    for (const float mass : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SetUp();
        const Entity body = MakeMover({30.0f, 0.0f}, {600.0f, 600.0f});
        Get<RigidBodyComponent>(body).Mass = mass;
        Step();
        Publish(ApplyForceEvent{body, {600.0f, 0.0f}, 1});
        const glm::vec2 velocity = Get<RigidBodyComponent>(body).Velocity;
        EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y)) << mass;
        EXPECT_TRUE(std::isfinite(PositionOf(body).x)) << mass;
        // One step of decay takes 30 to 20. Neither the force of 600 nor the impulse, which would
        // set the speed to 10, may show.
        EXPECT_FLOAT_EQ(velocity.x, 20.0f) << "without force the speed only decays";
    }
}

TEST_F(PhysicsTest, GravityActsOnlyWhenEnabled) {
    const Entity body = MakeMover({0.0f, 0.0f});
    Get<RigidBodyComponent>(body).GravityScale = {0.0f, -600.0f};
    Step();
    EXPECT_EQ(PositionOf(body), glm::vec2(0.0f, 0.0f));
    Get<RigidBodyComponent>(body).GravityEnabled = true;
    Step();
    // -600/60 = -10 after a single step with gravity on; the step before it must have added
    // nothing.
    EXPECT_FLOAT_EQ(Get<RigidBodyComponent>(body).Velocity.y, -10.0f);
}

TEST_F(PhysicsTest, HandlersLeaveEntitiesWithoutABodyAlone) {
    const Entity bare = MakeEntity(EntityType::Enemy, {3.0f, 4.0f});
    Publish(ApplyForceEvent{bare, {600.0f, 0.0f}, 1});
    Publish(SetForceEvent{bare, {1.0f, 1.0f}});
    Publish(PostUpdateEvent{bare});
    // An event may also name no entity at all, and the handler has to return without touching
    // anything.
    Publish(ApplyForceEvent{kNoEntity, {600.0f, 0.0f}, 1});
    EXPECT_EQ(PositionOf(bare), glm::vec2(3.0f, 4.0f));
}

TEST_F(PhysicsTest, PostUpdateAppliesTheDisplacementOnce) {
    const Entity body = MakeMover({0.0f, 0.0f});
    Publish(PostUpdateEvent{body});
    EXPECT_EQ(PositionOf(body), glm::vec2(0.0f, 0.0f));
    Get<RigidBodyComponent>(body).Displacement = {60.0f, -120.0f};
    Publish(PostUpdateEvent{body});
    // The displacement is a speed, scaled by the step: 60/60 = 1 and -120/60 = -2.
    EXPECT_NEAR(PositionOf(body).x, 1.0f, 1e-5f);
    EXPECT_NEAR(PositionOf(body).y, -2.0f, 1e-5f);
}

}  // namespace
}  // namespace kelvane::test
