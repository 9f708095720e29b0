/*
 * Runs the enemy combat system by hand, one step per call, with an archer and a player placed in
 * the world. An archer left in its attack state winds up and puts a shot in its own Projectiles
 * list; the tests take the entity from there and then publish a hit for it or let its lifetime run
 * out. Tests make the player before stepping, since the shot's force points at it.
 */
#include <gtest/gtest.h>

#include "SimulationFixture.h"
#include "systems/enemies/EnemyCombatSystem.h"

namespace kelvane::test {
namespace {

// A ranged enemy's shots: their flight, their hits and their end, also after
// the enemy has gone.
class EnemyProjectilesTest : public SimulationTest {
protected:
    static void Step() { Ecs().GetSystem<EnemyCombatSystem>()->Update(); }

    static void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
        }
    }

    // Adding 0.5 before the cut rounds to the nearest step, so a quotient that lands just under a
    // whole number does not lose one. With a step of 1/60, half a second gives 30.
    static int StepsFor(float seconds) { return static_cast<int>(seconds / Dt() + 0.5f); }

    static Entity MakeArcher(glm::vec2 position = {0.0f, 0.0f}) {
        const Entity enemy = MakeBody(EntityType::Enemy, position);
        // Step runs no AI, so the attack state is set directly; it also decides the side on which
        // the shot appears.
        Get<EntityComponent>(enemy).CurrentState = EntityState::AttackRight;
        Ecs().AddComponent(enemy, MovementComponent{});
        EnemyCombatComponent combat;
        combat.EnemyType = EnemyKind::Ranged;
        combat.DelayLifetime = 0.1f;
        combat.RangedKnockbackForce = {30000.0f, 0.0f};
        Ecs().AddComponent(enemy, combat);
        return enemy;
    }

    static Entity MakePlayer(glm::vec2 position) {
        const Entity player = MakeBody(EntityType::Player, position);
        Get<EntityComponent>(player).CurrentState = EntityState::MoveLeft;
        Get<ColliderComponent>(player).Box.Pivot = position;
        PlayerCombatComponent combat;
        combat.Health = 100;
        Ecs().AddComponent(player, combat);
        Ecs().SetPlayer(player);
        return player;
    }

    // Winds the archer up until it has shot once.
    static Entity Shoot(Entity archer) {
        // Stops in the step that makes the first shot, so callers can count its lifetime from the
        // return. The limit of 60 keeps an archer that does not shoot from looping for ever, and
        // the result is then kNoEntity.
        auto& shots = Get<EnemyCombatComponent>(archer).Projectiles;
        for (int i = 0; i < 60 && shots.empty(); ++i) {
            Step();
        }
        return shots.empty() ? kNoEntity : shots.front().entity;
    }
};

TEST_F(EnemyProjectilesTest, ARangedStrikeShootsAtThePlayerFromTheShotPoint) {
    MakePlayer({350.0f, 400.0f});
    const Entity archer = MakeArcher();
    const Entity shot = Shoot(archer);
    ASSERT_NE(shot, kNoEntity);
    EXPECT_EQ(PositionOf(shot), glm::vec2(50, 0)) << "the shot point, facing right";
    EXPECT_EQ(Get<EntityComponent>(shot).Type, EntityType::EnemyProjectile);
    EXPECT_EQ(Get<TransformComponent>(shot).Scale, glm::vec2(90, 100));
    const BoundingBox& box = Get<ColliderComponent>(shot).Box;
    EXPECT_EQ(box.Max_Position - box.Min_Position, glm::vec2(40, 40));
    const auto& body = Get<RigidBodyComponent>(shot);
    EXPECT_EQ(body.MaxVelocity, glm::vec2(400, 400));
    // From the shot point (50, 0) to the player at (350, 400) is (300, 400), which is 500 long.
    // Normalised that is (0.6, 0.8), so the force is (1200, 1600).
    EXPECT_NEAR(body.Force.x, 1200.0f, 0.01f) << "(300, 400) normalised, times 2000";
    EXPECT_NEAR(body.Force.y, 1600.0f, 0.01f);
    for (const bool has :
         {Ecs().HasComponent<AnimationComponent>(shot), Ecs().HasComponent<RenderComponent>(shot),
          Ecs().HasComponent<TextureComponent>(shot)}) {
        EXPECT_TRUE(has);
    }
    ASSERT_FALSE(animations.empty());
    EXPECT_EQ(animations.back().animationName, "ProjectileRight");
    EXPECT_TRUE(IsListed(GetEngine().world.gameEntities, shot));
}

TEST_F(EnemyProjectilesTest, AShotTakesFiveHealthWithKnockbackAndThenBursts) {
    for (const bool adrenaline : {false, true}) {
        // GoogleTest calls SetUp once per test, so each round calls it again to start like a new
        // test.
        SetUp();
        const Entity player = MakePlayer({300.0f, -400.0f});
        Get<PlayerCombatComponent>(player).AdrenalineActive = adrenaline;
        const Entity archer = MakeArcher();
        const Entity shot = Shoot(archer);
        Publish(EnemyDamageEvent{shot, player});
        EXPECT_EQ(Get<PlayerCombatComponent>(player).Health, 95) << "adrenaline " << adrenaline;
        const glm::vec2 push = Get<RigidBodyComponent>(player).Velocity;
        EXPECT_GT(push.x, 0.0f);
        EXPECT_LT(push.y, 0.0f);
        // The way from (50, 0) to the player is (250, -400), steeper than it is wide, so equal
        // pushes show that only the direction on each axis counts and not its share.
        EXPECT_EQ(push.x, -push.y) << "K on each axis the shot flies along";
        // Health and push change while the event is published, but the burst is looked for after
        // one more step, by which the living archer has dropped the shot from its list.
        Step();
        EXPECT_EQ(Get<EntityComponent>(shot).CurrentState, EntityState::Death);
        EXPECT_TRUE(Get<AnimationComponent>(shot).DestroyAtEnd);
        EXPECT_EQ(Get<RigidBodyComponent>(shot).Force, glm::vec2(0, 0));
        EXPECT_EQ(animations.back().animationName, "ExplodeLeft");
        EXPECT_TRUE(Get<EnemyCombatComponent>(archer).Projectiles.empty());
    }
}

TEST_F(EnemyProjectilesTest, AShotThatReachesItsLifetimeBursts) {
    MakePlayer({300.0f, 0.0f});
    const Entity archer = MakeArcher();
    Get<EnemyCombatComponent>(archer).ProjectileLifetime = 0.5f;
    const Entity shot = Shoot(archer);
    // With 30 steps to the lifetime, the shot must still fly after 28 and have burst after 31. The
    // slack on both sides absorbs float rounding.
    Steps(StepsFor(0.5f) - 2);
    EXPECT_NE(Get<EntityComponent>(shot).CurrentState, EntityState::Death);
    Steps(3);
    EXPECT_EQ(Get<EntityComponent>(shot).CurrentState, EntityState::Death);
}

TEST_F(EnemyProjectilesTest, AShotOutlivesItsEnemyAndStillEnds) {
    const Entity player = MakePlayer({300.0f, 0.0f});
    const Entity archer = MakeArcher();
    Get<EnemyCombatComponent>(archer).ProjectileLifetime = 1.0f;
    const Entity first = Shoot(archer);
    // Ready again at once, it shoots a second time.
    auto& combat = Get<EnemyCombatComponent>(archer);
    combat.Attacking = false;
    combat.Recovering = false;
    // Covers the wind-up of 0.1 seconds with two steps to spare, and stays far below the first
    // shot's lifetime of 1 second, so both are in the list.
    Steps(StepsFor(0.1f) + 2);
    ASSERT_EQ(combat.Projectiles.size(), 2u);
    const Entity second = combat.Projectiles.back().entity;
    ASSERT_NE(first, second);
    // The enemy dies and its corpse goes.
    Get<EntityComponent>(archer).CurrentState = EntityState::Death;
    // An ended death animation lets a single step remove the corpse, which leaves both shots
    // without an owner.
    Ecs().AddComponent(archer,
                       AnimationComponent{.AnimationState = "RangedDeathLeft", .Ended = true});
    Step();
    ASSERT_FALSE(Ecs().IsAlive(archer));

    Publish(EnemyDamageEvent{first, player});
    EXPECT_EQ(Get<PlayerCombatComponent>(player).Health, 95) << "its hit still counts";
    EXPECT_EQ(Get<EntityComponent>(first).CurrentState, EntityState::Death)
        << "with no one to spend it, it bursts at once";

    EXPECT_NE(Get<EntityComponent>(second).CurrentState, EntityState::Death);
    // The second shot is already some steps old, so a whole lifetime plus one step from here
    // surely passes its end.
    Steps(StepsFor(1.0f) + 1);
    EXPECT_EQ(Get<EntityComponent>(second).CurrentState, EntityState::Death)
        << "an orphan bursts when its time is up";
}

}  // namespace
}  // namespace kelvane::test
