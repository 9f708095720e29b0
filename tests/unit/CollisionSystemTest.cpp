/*
 * Runs the collision system alone over bodies placed by hand, and checks the positions, trigger
 * contacts and events that come out. The usual order is to make the bodies, call Step so the
 * system has seen them where they stand, then move them or publish a request and look at the
 * result. Damage and pick-up events are gathered in lists that the tests read back. Several tests
 * run twice, without and with the collision partition, since both ways of finding candidates must
 * agree.
 */
#include <cmath>

#include "SimulationFixture.h"
#include "base/VectorMath.h"
#include "systems/motion/CollisionSystem.h"

namespace kelvane::test {
namespace {

class CollisionSystemTest : public SimulationTest {
protected:
    // Runs one update of this system and no other, so velocities move nobody and timers are not
    // counted down; tests do both by hand.
    static void Step() { Ecs().GetSystem<CollisionSystem>()->Update(); }

    static CollisionPartition& Partition() { return GetEngine().world.collisionPartition; }

    // The square reaches 320 units from the origin on each side. Tests that skip this call run
    // without partition bounds.
    static void EnablePartition() { Partition().SetBounds({-320.0f, -320.0f}, {320.0f, 320.0f}); }

    // The combat component holds the attack box and the god mode flag that some tests set, and
    // SetPlayer makes this entity the world's player.
    static Entity MakePlayer(glm::vec2 position) {
        const Entity player = MakeBody(EntityType::Player, position);
        Ecs().AddComponent(player, PlayerCombatComponent{});
        Ecs().SetPlayer(player);
        return player;
    }

    // Stands in for the movement step. The velocity matters as well as the place, because a moving
    // body and a still one are brought back from a wall in different ways.
    static void MoveTo(Entity entity, glm::vec2 position, glm::vec2 velocity) {
        Get<TransformComponent>(entity).Position = position;
        Get<RigidBodyComponent>(entity).Velocity = velocity;
    }

    // Targets keep the order in which the damage was published, so comparing the list checks
    // number, order and identity at once.
    static std::vector<Entity> DamageTargets() {
        std::vector<Entity> targets;
        for (const DamageEvent& damage : damages) {
            targets.push_back(damage.target);
        }
        return targets;
    }
};

TEST_F(CollisionSystemTest, BodiesSlideAlongAWallOnlyLosingTheBlockedAxis) {
    for (const bool partitioned : {false, true}) {
        // GoogleTest has already called SetUp once; calling it again gives each pass a fresh
        // world, so bodies and events of the first pass don't count in the second.
        SetUp();
        if (partitioned) {
            EnablePartition();
        }
        const Entity wall = MakeBody(EntityType::Wall, {50.0f, 0.0f}, 20.0f);
        const Entity player = MakePlayer({33.0f, 0.0f});
        if (partitioned) {
            Step();
            // The wall is put into the partition by hand, after a Step has run over it.
            Partition().Insert(wall);
        }
        // Gives the system a place clear of the wall to measure from: the player's right edge is
        // at 38 and the wall's left face at 40.
        Step();
        // Running up and right, one step into the wall's left face.
        MoveTo(player, {36.0f, 1.0f}, {120.0f, 60.0f});
        Step();
        // The gap of 2 units takes 2 / 120 s at this speed. The expected move takes 0.01 off that
        // time and multiplies by speed and step length, giving 33 + 0.8 * Dt, just short of the
        // wall. The y move is kept whole.
        EXPECT_NEAR(PositionOf(player).x, 33.0f + 120.0f * Dt() * (2.0f / 120.0f - 0.01f), 1e-3f)
            << "partitioned " << partitioned;
        EXPECT_FLOAT_EQ(PositionOf(player).y, 1.0f) << "partitioned " << partitioned;
    }
}

TEST_F(CollisionSystemTest, AStillBodyInsideAWallReturnsToItsPreviousPlace) {
    MakeBody(EntityType::BreakableWall, {50.0f, 0.0f}, 20.0f);
    const Entity enemy = MakeBody(EntityType::Enemy, {33.0f, 4.0f});
    Step();
    // The enemy's right edge is now at 42, 2 units inside the wall. With no velocity there is no
    // time of impact to work out, so x goes back to 33, while y, which isn't blocked, keeps its
    // new 6.
    MoveTo(enemy, {37.0f, 6.0f}, {0.0f, 0.0f});
    Step();
    EXPECT_FLOAT_EQ(PositionOf(enemy).x, 33.0f);
    EXPECT_FLOAT_EQ(PositionOf(enemy).y, 6.0f);
}

TEST_F(CollisionSystemTest, PlayersArePushedOutOfRotatedObjects) {
    const Entity crate = MakeBody(EntityType::Object, {0.0f, 0.0f}, 10.0f);
    // Turned by 45 degrees, the square of side 10 points a corner along x, 7.07 from its centre,
    // while the player's left edge is at 10 - 5 = 5.
    Get<ColliderComponent>(crate).Box.BBRotation = 45.0f;
    const Entity player = MakePlayer({10.0f, 0.0f});
    Step();
    // The crate's corner reached 2.07 units into the player, which is pushed
    // along that diagonal.
    EXPECT_NEAR(PositionOf(player).x, 10.0f + (7.0710678f - 5.0f), 1e-3f);
    EXPECT_NEAR(PositionOf(player).y, 0.0f, 1e-3f);
}

TEST_F(CollisionSystemTest, TriggersHoldTheirVisitorsForOneStep) {
    for (const bool partitioned : {false, true}) {
        SetUp();
        if (partitioned) {
            EnablePartition();
        }
        const Entity trigger = MakeBody(EntityType::TriggerBox, {0.0f, 0.0f}, 40.0f);
        Get<ColliderComponent>(trigger).IsTrigger = true;
        const Entity player = MakePlayer({10.0f, 0.0f});
        const Entity enemy = MakeBody(EntityType::Enemy, {-10.0f, 0.0f});
        Step();
        const auto& contacts = Get<ColliderComponent>(trigger).Contacts;
        // Contacts are keyed by entity type. The two visitors have different types, so the order
        // in which they were found can't affect the comparison.
        const std::multimap<int, Entity> expected{{EntityType::Player, player},
                                                  {EntityType::Enemy, enemy}};
        EXPECT_EQ(contacts, expected) << "partitioned " << partitioned;

        Get<TransformComponent>(player).Position = {200.0f, 0.0f};
        Get<TransformComponent>(enemy).Position = {-200.0f, 0.0f};
        // One step after both have left, the list must be empty, so contacts are built anew in a
        // step and not added to the old ones.
        Step();
        EXPECT_TRUE(Get<ColliderComponent>(trigger).Contacts.empty());
    }
}

TEST_F(CollisionSystemTest, AProjectileDamagesOnlyTheFirstCandidatePerStep) {
    for (const bool partitioned : {false, true}) {
        SetUp();
        if (partitioned) {
            EnablePartition();
        }
        // Both enemies overlap the arrow and stand 2 units from it, so distance can't decide which
        // is hit; the one made first is expected.
        const Entity first = MakeBody(EntityType::Enemy, {0.0f, 0.0f});
        MakeBody(EntityType::Enemy, {4.0f, 0.0f});
        MakeBody(EntityType::Arrow, {2.0f, 0.0f});
        Step();
        // Arrows are not in the partition; in a level with a map they look up
        // what lies under their box.
        EXPECT_EQ(DamageTargets(), std::vector<Entity>{first}) << "partitioned " << partitioned;
    }
}

TEST_F(CollisionSystemTest, EnemyProjectilesHitThePlayerUnlessSpent) {
    const Entity player = MakePlayer({0.0f, 0.0f});
    const Entity shot = MakeBody(EntityType::EnemyProjectile, {3.0f, 0.0f});
    // A projectile in the Death state counts as spent and deals nothing, even while it overlaps
    // the player.
    Get<EntityComponent>(shot).CurrentState = EntityState::Death;
    Step();
    EXPECT_TRUE(enemyDamages.empty());
    // Nothing but the state changes, so the hit that follows shows it was the state that held it
    // back.
    Get<EntityComponent>(shot).CurrentState = EntityState::Idle;
    Step();
    ASSERT_EQ(enemyDamages.size(), 1u);
    EXPECT_EQ(enemyDamages[0].source, shot);
    EXPECT_EQ(enemyDamages[0].target, player);
}

TEST_F(CollisionSystemTest, ASuicideEnemyHitsOnceUntilItsContactTimerIsBackToZero) {
    const Entity player = MakePlayer({0.0f, 0.0f});
    // In god mode the hits leave the player standing where the bomber touches it.
    Get<PlayerCombatComponent>(player).Invulnerable = true;
    const Entity bomber = MakeBody(EntityType::Enemy, {3.0f, 0.0f});
    Ecs().AddComponent(bomber, EnemyCombatComponent{});
    // This kind deals contact damage; the second enemy keeps the component's default kind and must
    // deal none.
    Get<EnemyCombatComponent>(bomber).EnemyType = EnemyKind::Other;
    const Entity melee = MakeBody(EntityType::Enemy, {-3.0f, 0.0f});
    Ecs().AddComponent(melee, EnemyCombatComponent{});
    Step();
    // The bomber still touches the player in this step, but the timer set to 10 by the first hit
    // blocks another.
    Step();
    ASSERT_EQ(enemyDamages.size(), 1u) << "melee enemies deal no contact damage";
    EXPECT_EQ(enemyDamages[0].source, bomber);
    EXPECT_EQ(enemyDamages[0].target, player);
    EXPECT_FLOAT_EQ(Get<EnemyCombatComponent>(bomber).ContactTimer, 10.0f);

    // The timer is cleared by hand because the system that is run here leaves it at 10.
    Get<EnemyCombatComponent>(bomber).ContactTimer = 0.0f;
    Step();
    EXPECT_EQ(enemyDamages.size(), 2u);
}

TEST_F(CollisionSystemTest, ThePartitionKeepsOnlyStaticBodiesBetweenSteps) {
    EnablePartition();
    const Entity player = MakePlayer({0.0f, 0.0f});
    const Entity enemy = MakeBody(EntityType::Enemy, {50.0f, 0.0f});
    const Entity crate = MakeBody(EntityType::Object, {-50.0f, 0.0f});
    const Entity trigger = MakeBody(EntityType::TriggerBox, {0.0f, 50.0f});
    const Entity potion = MakeBody(EntityType::Interactable, {0.0f, -50.0f});
    Step();
    // A listed body is found by a query on itself, as the loop below shows, so an empty result
    // means the body was taken out.
    EXPECT_TRUE(Partition().Query(player).empty());
    EXPECT_TRUE(Partition().Query(enemy).empty());
    for (const Entity kept : {crate, trigger, potion}) {
        EXPECT_TRUE(IsListed(Partition().Query(kept), kept)) << kept;
    }
}

TEST_F(CollisionSystemTest, PickUpsArePublishedWithAndWithoutAMap) {
    for (const bool partitioned : {false, true}) {
        SetUp();
        if (partitioned) {
            EnablePartition();
        }
        const Entity player = MakePlayer({0.0f, 0.0f});
        const Entity potion = MakeBody(EntityType::Interactable, {5.0f, 0.0f});
        // This item lies far out of reach and must not appear among the pick-ups.
        MakeBody(EntityType::Interactable, {100.0f, 0.0f});
        Step();
        // The event is handled during the call, so the result can be read on the next line. The
        // Step before it prepares the boxes it compares.
        Publish(CollideInteractableEvent{player});
        ASSERT_EQ(pickups.size(), 1u) << "partitioned " << partitioned;
        EXPECT_EQ(pickups[0].picker, player);
        EXPECT_EQ(pickups[0].item, potion);
        EXPECT_TRUE(Partition().Query(player).empty()) << "the player leaves the partition again";
    }
}

TEST_F(CollisionSystemTest, TheSwordHitsEachEnemyOncePerPhaseExceptInTheThird) {
    const Entity player = MakePlayer({0.0f, 0.0f});
    const Entity enemy = MakeBody(EntityType::Enemy, {50.0f, 0.0f});
    MakeBody(EntityType::Enemy, {-50.0f, 0.0f});
    Step();
    auto& combat = Get<PlayerCombatComponent>(player);
    // A box of 20 placed at x 45 reaches from 35 to 55 and covers the enemy at 50, but not the one
    // at -50.
    combat.AttackBox.Size = 20.0f;
    SetUpSquare(combat.AttackBox, {45.0f, 0.0f});

    struct Row {
        int phase;
        bool alreadyHit;
        std::size_t damages;
    };
    // Phases count from 0, so the third is 2. An enemy already in EnemiesHit is skipped in phase 1
    // but struck again in phase 2.
    for (const Row row : {Row{0, false, 1}, Row{1, true, 0}, Row{2, true, 1}}) {
        damages.clear();
        combat.CurrentPhase = row.phase;
        combat.Sequences[row.phase].EnemiesHit =
            row.alreadyHit ? std::vector<Entity>{enemy} : std::vector<Entity>{};
        Publish(AttackBoxCollisionEvent{player});
        EXPECT_EQ(damages.size(), row.damages) << "phase " << row.phase;
        if (!damages.empty()) {
            EXPECT_EQ(damages[0].source, player);
            EXPECT_EQ(damages[0].target, enemy);
        }
    }
}

TEST_F(CollisionSystemTest, AnEnemyAttackBoxHitsThePlayerItOverlaps) {
    const Entity player = MakePlayer({0.0f, 0.0f});
    const Entity enemy = MakeBody(EntityType::Enemy, {60.0f, 0.0f});
    EnemyCombatComponent combat;
    combat.AttackBox.Size = 20.0f;
    // At x 200 the box is far from the player, so the first event must do nothing; moved to 10 it
    // spans 0 to 20 and meets the player's right half.
    SetUpSquare(combat.AttackBox, {200.0f, 0.0f});
    Ecs().AddComponent(enemy, combat);
    Step();
    Publish(EnemyAttackBoxCollisionEvent{enemy});
    EXPECT_TRUE(enemyDamages.empty());

    SetUpSquare(Get<EnemyCombatComponent>(enemy).AttackBox, {10.0f, 0.0f});
    Publish(EnemyAttackBoxCollisionEvent{enemy});
    ASSERT_EQ(enemyDamages.size(), 1u);
    EXPECT_EQ(enemyDamages[0].target, player);
}

TEST_F(CollisionSystemTest, TheAttackBoxMarksStandingBreakableWalls) {
    EnablePartition();
    const Entity player = MakePlayer({0.0f, 0.0f});
    const Entity standing = MakeBody(EntityType::BreakableWall, {40.0f, 0.0f}, 20.0f);
    // This wall spans y 5 to 25 and so meets the attack box, which ends at 10. It is left out for
    // its Death state, not for its place.
    const Entity broken = MakeBody(EntityType::BreakableWall, {40.0f, 15.0f}, 20.0f);
    Get<EntityComponent>(broken).CurrentState = EntityState::Death;
    MakeBody(EntityType::Wall, {40.0f, -15.0f}, 20.0f);
    Step();
    for (const Entity wall : {standing, broken}) {
        Partition().Insert(wall);
    }
    auto& combat = Get<PlayerCombatComponent>(player);
    combat.AttackBox.Size = 20.0f;
    SetUpSquare(combat.AttackBox, {35.0f, 0.0f});
    Publish(CollideBreakableWallEvent{player});
    EXPECT_EQ(Get<PlayerCombatComponent>(player).TouchedBreakableWalls,
              std::vector<Entity>{standing});
}

TEST_F(CollisionSystemTest, CoincidentBodiesStayFiniteAndTheirKnockbackIsSkipped) {
    const Entity player = MakePlayer({0.0f, 0.0f});
    const Entity enemy = MakeBody(EntityType::Enemy, {0.0f, 0.0f});
    const Entity wall = MakeBody(EntityType::Wall, {0.0f, 0.0f});
    for (const Entity body : {player, enemy, wall}) {
        // Rotated boxes at one point are the hard case: the centres give no direction in which to
        // push the bodies apart.
        Get<ColliderComponent>(body).Box.BBRotation = 30.0f;
    }
    Step();
    Step();
    // If both still stand at one point, their difference has no length, and dividing by it would
    // give NaN. The optional is then empty and no force is published.
    const std::optional<glm::vec2> knockback = TryNormalise(PositionOf(enemy) - PositionOf(player));
    if (knockback) {
        Publish(ApplyForceEvent{enemy, *knockback * 40000.0f, 1});
    }
    for (const Entity body : {player, enemy}) {
        // isfinite is false for NaN as well as infinity, either of which would spread through
        // later position sums.
        EXPECT_TRUE(std::isfinite(PositionOf(body).x) && std::isfinite(PositionOf(body).y)) << body;
    }
}

}  // namespace
}  // namespace kelvane::test
