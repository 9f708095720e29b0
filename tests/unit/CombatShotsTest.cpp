/*
 * Checks what CombatSystem does with shots and blasts by driving it one update at a time and
 * reading the components it leaves behind. A test builds a player, starts an attack phase through
 * SwitchPhaseEvent or StartPhase, or a skill through its own event, and lets Step fire it. Hits do
 * not come from a collision pass: the test publishes DamageEvent with the shot and its target
 * itself. A spent shot is queued first and leaves when the queue is emptied, which
 * RemoveArrowEvent asks for. Table tests call SetUp again for each row to start afresh.
 */
#include <gtest/gtest.h>

#include "SimulationFixture.h"
#include "systems/combat/CombatSystem.h"

namespace kelvane::test {
namespace {

// The bow's and the staff's shots, what they hit, and the blasts.
class CombatShotsTest : public SimulationTest {
protected:
    // Runs before each test and is also called by hand between table rows. The counts per row rely
    // on it: a row that expects 3 arrows would find 6 if those of the row before were still listed
    // and alive.
    void SetUp() override {
        SimulationTest::SetUp();
        GetEngine().world.sceneChangeRequested = false;
    }

    static void Step() { Ecs().GetSystem<CombatSystem>()->Update(); }

    static void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
        }
    }

    // Adding 0.5 before the cast rounds to the nearest step, so that a quotient of 29.99 gives 30
    // and not 29. This rounding is right only for times that are not negative.
    static int StepsFor(float seconds) { return static_cast<int>(seconds / Dt() + 0.5f); }

    static PlayerCombatComponent& Combat(Entity player) {
        return Get<PlayerCombatComponent>(player);
    }

    // The state gives the facing and with it the way the shots fly. What is not set here keeps the
    // defaults of PlayerCombatComponent, and some tests count on them, such as the three arrows of
    // the bow's first phase.
    static Entity MakePlayer(int weapon, int state = EntityState::MoveRight) {
        const Entity player = MakeBody(EntityType::Player, {0.0f, 0.0f});
        Get<EntityComponent>(player).CurrentState = state;
        Ecs().AddComponent(player, MovementComponent{});
        Ecs().AddComponent(player, AnimationComponent{});
        Ecs().AddComponent(player, RenderComponent{});
        Ecs().AddComponent(player, TextureComponent{});
        PlayerCombatComponent combat;
        combat.Weapon = weapon;
        Ecs().AddComponent(player, combat);
        Ecs().SetPlayer(player);
        return player;
    }

    // The default of 30 outlasts the hits these tests deal, so the health left shows the damage
    // taken. A test that wants a kill passes less.
    static Entity MakeEnemy(glm::vec2 position, int health = 30) {
        const Entity enemy = MakeBody(EntityType::Enemy, position);
        Ecs().AddComponent(enemy, MovementComponent{});
        EnemyCombatComponent combat;
        combat.Health = health;
        Ecs().AddComponent(enemy, combat);
        return enemy;
    }

    static std::vector<Entity> AliveOfType(int type) {
        std::vector<Entity> found;
        for (const Entity entity : GetEngine().world.gameEntities) {
            // IsAlive is asked first, so Get is not called for an entity that is destroyed but
            // still in the list.
            if (Ecs().IsAlive(entity) && Get<EntityComponent>(entity).Type == type) {
                found.push_back(entity);
            }
        }
        return found;
    }

    // Starts the phase of the given index as the combo would reach it.
    static void StartPhase(Entity player, int index) {
        // Jumps to a phase without playing those before it. The sequence is replaced by a default
        // one, so no mark of an earlier shot is left, and the timer returns to 0 so the next Step
        // finds the phase at its beginning. Shot counts or damage set before this call would be
        // lost.
        PlayerCombatComponent& combat = Combat(player);
        combat.CurrentPhase = index;
        combat.Sequences[index] = AttackSequence{};
        combat.Sequences[index].PhaseActive = true;
        combat.PhaseTimer = 0.0f;
    }
};

TEST_F(CombatShotsTest, EachBowAndStaffPhaseShootsItsOwnShotAndIsPresentedOnce) {
    struct Row {
        int weapon;
        int phase;
        const char* animation;
        std::size_t arrows;
        std::size_t explosiveArrows;
        std::size_t tornadoes;
    };
    // The first two phases shoot plain arrows, three for the bow and one for the staff. The third
    // is the finisher, with a single explosive arrow or tornado and no plain arrow beside it.
    const Row rows[] = {
        {WeaponKind::Bow, 0, "RightBowStyleP1", 3, 0, 0},
        {WeaponKind::Bow, 1, "RightBowStyleP2", 3, 0, 0},
        {WeaponKind::Bow, 2, "RightBowStyleP3", 0, 1, 0},
        {WeaponKind::Staff, 0, "RightStaffStyleP1", 1, 0, 0},
        {WeaponKind::Staff, 1, "RightStaffStyleP2", 1, 0, 0},
        {WeaponKind::Staff, 2, "RightStaffStyleP3", 0, 0, 1},
    };
    for (const Row& row : rows) {
        SetUp();
        const Entity player = MakePlayer(row.weapon);
        // The staff's finisher costs 10 points, so the meter must hold enough for the tornado row.
        Combat(player).Adrenaline = 50.0f;
        StartPhase(player, row.phase);
        // One step is enough to shoot. The other four would show a phase that fires or is
        // presented again while it is still running.
        Steps(5);
        std::vector<std::string> presented;
        for (const AnimationChange& change : animations) {
            if (change.entity == player) {
                presented.push_back(change.animationName);
            }
        }
        // Comparing the whole list catches a missing animation, a wrong one and a repeated one
        // alike.
        EXPECT_EQ(presented, std::vector<std::string>{row.animation}) << row.animation;
        EXPECT_EQ(Get<EntityComponent>(player).CurrentState, EntityState::AttackRight);
        EXPECT_EQ(AliveOfType(EntityType::Arrow).size(), row.arrows) << row.animation;
        EXPECT_EQ(AliveOfType(EntityType::ExplosiveArrow).size(), row.explosiveArrows)
            << row.animation;
        EXPECT_EQ(AliveOfType(EntityType::Tornado).size(), row.tornadoes) << row.animation;
    }
}

// The first shot leaves from the shot point itself and the next ones take turns on either side, 30
// apart. Four shots to the right therefore start at y = 0, 30, -30 and 60, while shots up or down
// spread along x instead.
TEST_F(CombatShotsTest, AVolleyFansOutSidewaysFromTheShotPoint) {
    struct Row {
        int state;
        int count;
        std::vector<glm::vec2> positions;
        glm::vec2 force;
    };
    // The shot point is 50 ahead of the player at (0, 0).
    const Row rows[] = {
        {EntityState::MoveRight, 3, {{50, 0}, {50, 30}, {50, -30}}, {20000, 0}},
        {EntityState::MoveRight, 4, {{50, 0}, {50, 30}, {50, -30}, {50, 60}}, {20000, 0}},
        {EntityState::MoveLeft, 1, {{-50, 0}}, {-20000, 0}},
        {EntityState::MoveUp, 3, {{0, 50}, {30, 50}, {-30, 50}}, {0, 20000}},
        {EntityState::MoveDown, 2, {{0, -50}, {30, -50}}, {0, -20000}},
    };
    for (const Row& row : rows) {
        SetUp();
        const Entity player = MakePlayer(WeaponKind::Bow, row.state);
        Combat(player).Sequences[0].BowShotCount = row.count;
        // The event only opens the phase; the shots appear in the update that follows, so the two
        // must come in this order.
        Publish(SwitchPhaseEvent{player});
        Step();
        std::vector<glm::vec2> positions;
        for (const LiveProjectile& shot : Combat(player).Projectiles) {
            positions.push_back(PositionOf(shot.entity));
            EXPECT_EQ(Get<RigidBodyComponent>(shot.entity).Force, row.force);
            EXPECT_EQ(Get<TransformComponent>(shot.entity).Scale, glm::vec2(90, 30));
            const BoundingBox& box = Get<ColliderComponent>(shot.entity).Box;
            // The box that hits is smaller than the 90 by 30 picture and keeps its 50 by 10 size
            // for each facing, also for shots up and down.
            EXPECT_EQ(box.Max_Position - box.Min_Position, glm::vec2(50, 10));
            EXPECT_EQ(shot.Lifetime, 3.0f);
        }
        EXPECT_EQ(positions, row.positions) << row.state << " x" << row.count;
    }
}

// With the staff in hand the staff count decides how many shots leave, but a bow count of 0 holds
// them all back. Counts of 3 and 2 give two shots, while 0 and 1 give none.
TEST_F(CombatShotsTest, TheStaffFiresOnlyWhenTheBowCountWouldFireToo) {
    for (const auto& [bowCount, staffCount, expected] :
         {std::tuple{0, 1, 0u}, {3, 0, 0u}, {3, 2, 2u}}) {
        SetUp();
        const Entity player = MakePlayer(WeaponKind::Staff);
        Combat(player).Sequences[0].BowShotCount = bowCount;
        Combat(player).Sequences[0].StaffShotCount = staffCount;
        Publish(SwitchPhaseEvent{player});
        Step();
        EXPECT_EQ(Combat(player).Projectiles.size(), expected) << bowCount << "/" << staffCount;
        // The cast is marked as done even in the rows where no shot came out.
        EXPECT_TRUE(Combat(player).Sequences[0].StaffCastDone);
        for (const LiveProjectile& shot : Combat(player).Projectiles) {
            EXPECT_EQ(Get<TransformComponent>(shot.entity).Scale, glm::vec2(90, 100));
            EXPECT_TRUE(Ecs().HasComponent<AnimationComponent>(shot.entity));
        }
    }
}

TEST_F(CombatShotsTest, AnArrowIsDestroyedInTheStepItsLifetimeEnds) {
    const Entity player = MakePlayer(WeaponKind::Bow);
    Combat(player).Sequences[0].BowShotCount = 1;
    Combat(player).Sequences[0].ArrowLifetime = 0.5f;
    Publish(SwitchPhaseEvent{player});
    Step();
    ASSERT_EQ(Combat(player).Projectiles.size(), 1u);
    const Entity arrow = Combat(player).Projectiles.front().entity;
    // The first step fired it at age 0; it ages from the next one.
    Steps(StepsFor(0.5f) - 1);
    EXPECT_TRUE(Ecs().IsAlive(arrow));
    // If half a second is N steps, the arrow has aged N - 1 of them so far. Two more bring it to N
    // + 1, one past the limit, so rounding in the summed age cannot decide the test.
    Steps(2);
    // No RemoveArrowEvent is published in this test: when a lifetime runs out, the update sees to
    // the removal without help from outside.
    EXPECT_FALSE(Ecs().IsAlive(arrow));
    EXPECT_TRUE(Combat(player).Projectiles.empty());
    EXPECT_TRUE(Combat(player).PendingRemovals.empty());
}

// A hit and the end of its lifetime may queue an arrow twice in one step,
// and a queued arrow may be gone already: the queue still empties.
TEST_F(CombatShotsTest, TheRemovalQueueEmptiesWhateverItHolds) {
    const Entity player = MakePlayer(WeaponKind::Bow);
    Publish(SwitchPhaseEvent{player});
    Step();
    PlayerCombatComponent& combat = Combat(player);
    ASSERT_EQ(combat.Projectiles.size(), 3u);
    // The ids are copied before the event, because handling it erases entries from Projectiles and
    // would shift what the indexes refer to.
    const Entity twice = combat.Projectiles[0].entity;
    const Entity gone = combat.Projectiles[1].entity;
    const Entity kept = combat.Projectiles[2].entity;
    // One arrow is queued twice, one is destroyed before the queue is handled, and 4321 is no shot
    // of this player. None of these may stop the queue halfway.
    combat.PendingRemovals = {twice, twice, gone, 4321};
    Ecs().DestroyEntity(gone);
    Publish(RemoveArrowEvent{player});
    EXPECT_TRUE(combat.PendingRemovals.empty());
    EXPECT_FALSE(Ecs().IsAlive(twice));
    EXPECT_TRUE(Ecs().IsAlive(kept));
    // The arrow that was already gone leaves the list of projectiles too, so only the one that was
    // never queued remains.
    ASSERT_EQ(combat.Projectiles.size(), 1u);
    EXPECT_EQ(combat.Projectiles.front().entity, kept);
}

TEST_F(CombatShotsTest, AnArrowPushesAndDamagesAnEnemyByTheWeaponAndIsSpent) {
    struct Row {
        const char* name;
        int weapon;
        bool boosted;
        int health;
    };
    // From 30 health the bow's 7 leaves 23 and the staff's 4 leaves 26. With adrenaline the 7
    // becomes 10, which leaves 20.
    const Row rows[] = {{"bow", WeaponKind::Bow, false, 23},
                        {"bow with adrenaline", WeaponKind::Bow, true, 20},
                        {"staff", WeaponKind::Staff, false, 26}};
    for (const Row& row : rows) {
        SetUp();
        // Facing left makes the push checkable by its sign: the arrow flies towards negative x,
        // and so must the enemy.
        const Entity player = MakePlayer(row.weapon, EntityState::MoveLeft);
        Combat(player).Sequences[0].BowDamage = 7;
        Combat(player).Sequences[0].StaffDamage = 4;
        Combat(player).AdrenalineActive = row.boosted;
        // A boost ends when the meter is empty, so the boosted row needs points that last through
        // the step.
        Combat(player).Adrenaline = 50.0f;
        Publish(SwitchPhaseEvent{player});
        Step();
        const Entity arrow = Combat(player).Projectiles.front().entity;
        const Entity enemy = MakeEnemy({-60.0f, 0.0f});
        // The entity that deals the hit comes first and the one that is hit second.
        Publish(DamageEvent{arrow, enemy});
        EXPECT_EQ(Get<EnemyCombatComponent>(enemy).Health, row.health) << row.name;
        EXPECT_LT(Get<RigidBodyComponent>(enemy).Velocity.x, 0.0f)
            << row.name << ": pushed the way the arrow flies";
        EXPECT_EQ(Get<RigidBodyComponent>(enemy).Velocity.y, 0.0f) << row.name;
        Publish(RemoveArrowEvent{player});
        EXPECT_FALSE(Ecs().IsAlive(arrow)) << row.name;
    }

    SetUp();
    const Entity player = MakePlayer(WeaponKind::Bow);
    Publish(SwitchPhaseEvent{player});
    Step();
    const Entity arrow = Combat(player).Projectiles.front().entity;
    const Entity wall = MakeBody(EntityType::Wall, {60.0f, 0.0f});
    Publish(DamageEvent{arrow, wall});
    Publish(RemoveArrowEvent{player});
    EXPECT_FALSE(Ecs().IsAlive(arrow)) << "a wall spends it too";
}

TEST_F(CombatShotsTest, TheExplosiveArrowBurstsAfterHalfASecondOnTheEnemiesAround) {
    const Entity player = MakePlayer(WeaponKind::Bow);
    Combat(player).Adrenaline = 50.0f;
    StartPhase(player, 2);
    const Entity near = MakeEnemy({200.0f, 0.0f});
    // Its health equals the 10 the blast takes, so it dies exactly at 0, while the other enemy
    // survives with 20.
    const Entity dying = MakeEnemy({200.0f, 50.0f}, 10);
    Step();
    PlayerCombatComponent& combat = Combat(player);
    ASSERT_TRUE(combat.ExplosiveArrowActive);
    const Entity arrow = combat.ExplosiveArrow;
    EXPECT_EQ(Get<RigidBodyComponent>(arrow).MaxVelocity, glm::vec2(700, 700));
    // The step that fired the arrow counts as well, so this stops one step short of half a second.
    // The three steps after it go safely past the limit.
    Steps(StepsFor(0.5f) - 2);
    EXPECT_TRUE(Ecs().IsAlive(arrow));
    EXPECT_EQ(Get<EnemyCombatComponent>(near).Health, 30);
    Steps(3);
    EXPECT_FALSE(Ecs().IsAlive(arrow));
    EXPECT_FALSE(combat.ExplosiveArrowActive);
    EXPECT_EQ(combat.ExplosiveArrow, kNoEntity);
    // Without a map the whole level is one leaf: every enemy is reached.
    EXPECT_EQ(Get<EnemyCombatComponent>(near).Health, 20);
    EXPECT_EQ(Get<EnemyCombatComponent>(dying).Health, 0);
    // Starting from 50, the survivor adds 2 and the dead one 5. A kill is paid instead of the hit,
    // not on top of it, or the meter would read 59.
    EXPECT_EQ(combat.Adrenaline, 57.0f) << "2 for a hit, 5 for a kill";
    EXPECT_GT(Get<RigidBodyComponent>(near).Velocity.x, 0.0f) << "pushed away from the arrow";
}

TEST_F(CombatShotsTest, AnExplosiveArrowThatHitsBurstsAtOnceAndGoesAtTheEndOfTheStep) {
    const Entity player = MakePlayer(WeaponKind::Bow);
    Combat(player).Adrenaline = 50.0f;
    // God mode boosts the player's damage, which is why the blast takes 15 here and not the 10 of
    // a plain one.
    Combat(player).Invulnerable = true;
    StartPhase(player, 2);
    Step();
    const Entity arrow = Combat(player).ExplosiveArrow;
    const Entity enemy = MakeEnemy({80.0f, 0.0f});
    Publish(DamageEvent{arrow, enemy});
    EXPECT_EQ(Get<EnemyCombatComponent>(enemy).Health, 15) << "a boosted blast takes 15";
    EXPECT_EQ(Combat(player).Adrenaline, 50.0f) << "a hit burst fills no meter";
    // The burst has done its damage, but the arrow itself stays until the removal queue is
    // handled. Code that runs between the two can still meet it.
    EXPECT_TRUE(Ecs().IsAlive(arrow));
    Publish(RemoveArrowEvent{player});
    EXPECT_FALSE(Ecs().IsAlive(arrow));

    // Anything that is neither an enemy nor a solid lets it fly on.
    SetUp();
    const Entity archer = MakePlayer(WeaponKind::Bow);
    StartPhase(archer, 2);
    Step();
    const Entity flying = Combat(archer).ExplosiveArrow;
    // The event is ignored for such a target, so the arrow stays active and can still burst later.
    Publish(DamageEvent{flying, MakeBody(EntityType::Interactable, {80.0f, 0.0f})});
    EXPECT_TRUE(Combat(archer).ExplosiveArrowActive);
}

TEST_F(CombatShotsTest, TheTornadoBurnsEnemiesAWhileApartAndDiesDownAgainstAWall) {
    const Entity player = MakePlayer(WeaponKind::Staff);
    PlayerCombatComponent& combat = Combat(player);
    combat.Adrenaline = 50.0f;
    StartPhase(player, 2);
    Step();
    ASSERT_TRUE(combat.TornadoActive);
    const Entity tornado = combat.Tornado;
    // Of the 50 points, 10 are taken in the step that lets the tornado go.
    EXPECT_EQ(combat.Adrenaline, 40.0f) << "the finisher costs 10";
    EXPECT_EQ(combat.FireTornadoCooldown, 10.0f);
    EXPECT_EQ(Get<RigidBodyComponent>(tornado).MaxVelocity, glm::vec2(150, 150));

    const Entity enemy = MakeEnemy({80.0f, 0.0f});
    Publish(DamageEvent{tornado, enemy});
    auto& target = Get<EnemyCombatComponent>(enemy);
    EXPECT_EQ(target.Health, 28);
    EXPECT_TRUE(target.Debuffs[DebuffKind::Burn].Active);
    EXPECT_TRUE(target.Hurt);
    // The hit adds 5 to the 40 that were left after paying.
    EXPECT_EQ(combat.Adrenaline, 45.0f);
    // Hurt alone might turn the next hit away. Clearing it leaves the interval between two burns
    // as the only reason for the health to stay at 28.
    target.Hurt = false;
    Publish(DamageEvent{tornado, enemy});
    EXPECT_EQ(target.Health, 28) << "not again before 0.4 s";

    // The extra step puts the wait clearly past 0.4 s, so the next hit counts again.
    Steps(StepsFor(0.4f) + 1);
    target.Debuffs[DebuffKind::Freeze].Active = true;
    Publish(DamageEvent{tornado, enemy});
    // The plain 2 becomes 4, which takes 28 down to 24, and the same hit thaws the enemy.
    EXPECT_EQ(target.Health, 24) << "a frozen enemy takes double";
    EXPECT_FALSE(target.Debuffs[DebuffKind::Freeze].Active);

    Steps(StepsFor(0.4f) + 1);

    Publish(DamageEvent{tornado, MakeBody(EntityType::Wall, {90.0f, 0.0f})});
    EXPECT_FALSE(combat.TornadoActive);
    // Emptied here so that the last entry checked below was made by the removal and not by the
    // tornado's start.
    animations.clear();
    Publish(RemoveArrowEvent{player});
    EXPECT_EQ(combat.Tornado, kNoEntity);
    // Unlike an arrow, the tornado is not destroyed when it is removed. It stops, plays its death
    // animation, and DestroyAtEnd lets it go after that.
    EXPECT_EQ(Get<EntityComponent>(tornado).CurrentState, EntityState::Death);
    EXPECT_TRUE(Get<AnimationComponent>(tornado).DestroyAtEnd);
    EXPECT_EQ(Get<RigidBodyComponent>(tornado).Force, glm::vec2(0, 0));
    ASSERT_FALSE(animations.empty());
    EXPECT_EQ(animations.back().animationName, "TornadoDeath");

    // With Hurt cleared and more than 0.4 s waited, neither of the usual refusals applies, so
    // unchanged health can only come from the tornado being spent.
    target.Hurt = false;
    Steps(StepsFor(0.5f));
    const int before = target.Health;
    Publish(DamageEvent{tornado, enemy});
    EXPECT_EQ(target.Health, before) << "a dying tornado no longer hurts";
}

TEST_F(CombatShotsTest, TheTornadoCastEndsInATornadoThatLastsThreeSeconds) {
    // The skill is cast with a sword in hand, so it does not depend on the weapon as the staff's
    // finisher does.
    const Entity player = MakePlayer(WeaponKind::Sword);
    PlayerCombatComponent& combat = Combat(player);
    // Exactly the price of the skill, so the meter must stand at 0 once the tornado is out.
    combat.Adrenaline = 10.0f;
    Publish(ShootTornadoEvent{player});
    ASSERT_TRUE(combat.Casting);
    Steps(StepsFor(1.5f) + 1);
    ASSERT_TRUE(combat.TornadoActive);
    EXPECT_EQ(combat.Adrenaline, 0.0f);
    const Entity tornado = combat.Tornado;
    // Ends shortly before the three seconds are over; the next three steps cross the limit, with
    // room for the step that created the tornado.
    Steps(StepsFor(3.0f) - 2);
    EXPECT_TRUE(combat.TornadoActive);
    Steps(3);
    EXPECT_FALSE(combat.TornadoActive);
    Publish(RemoveArrowEvent{player});
    EXPECT_EQ(Get<EntityComponent>(tornado).CurrentState, EntityState::Death);
}

TEST_F(CombatShotsTest, TheBrokenIceShieldHurtsAndFreezesTheEnemiesAround) {
    const Entity player = MakePlayer(WeaponKind::Sword);
    PlayerCombatComponent& combat = Combat(player);
    combat.IceShieldActive = true;
    combat.IceShieldHits = 3;
    // A gain that starts below 100 is not cut off, so the 2 points for the hit give 101.
    combat.Adrenaline = 99.0f;
    const Entity enemy = MakeEnemy({40.0f, 0.0f});
    Get<EnemyCombatComponent>(enemy).Attacking = true;
    Publish(breakIceShieldEvent{player});
    const auto& target = Get<EnemyCombatComponent>(enemy);
    EXPECT_EQ(target.Health, 20);
    EXPECT_TRUE(target.Hurt);
    EXPECT_TRUE(target.Recovering) << "its attack is interrupted";
    EXPECT_TRUE(target.Debuffs[DebuffKind::Freeze].Active);
    EXPECT_EQ(combat.Adrenaline, 101.0f);
    EXPECT_FALSE(combat.IceShieldActive);
    EXPECT_EQ(combat.IceShieldHits, 0);
    EXPECT_EQ(combat.CameraShakeTimer, 0.3f);
}

TEST_F(CombatShotsTest, TouchedBreakableWallsBreakAtTheEndOfTheStep) {
    const Entity player = MakePlayer(WeaponKind::Sword);
    // Builds a wall whose texture path is the only difference between the cases. That path decides
    // which break animation is played.
    const auto wall = [](const char* texture) {
        const Entity entity = MakeBody(EntityType::BreakableWall, {0.0f, 0.0f});
        Ecs().AddComponent(entity, AnimationComponent{});
        Ecs().AddComponent(entity, RenderComponent{});
        Ecs().AddComponent(entity, TextureComponent{.TexturePath = texture});
        return entity;
    };
    const Entity lava = wall("Assets\\Spritesheets\\New\\TempLavaWall.png");
    const Entity stone = wall("Assets\\Tiles\\Wall.png");
    const Entity broken = wall("Assets\\Tiles\\Wall.png");
    // A wall in its death state is already breaking and must be passed over, neither counted nor
    // animated a second time.
    Get<EntityComponent>(broken).CurrentState = EntityState::Death;
    // The counter belongs to the world and not to an entity, so it is set to 0 here to make the 2
    // expected below exact.
    GetEngine().world.gameMap.brokenWalls = 0;
    // Of these four only the first two may break: the third is broken already and 4321 is not a
    // wall made here. The list must be empty afterwards all the same.
    Combat(player).TouchedBreakableWalls = {lava, stone, broken, 4321};
    Publish(BreakWallEvent{player});
    EXPECT_TRUE(Combat(player).TouchedBreakableWalls.empty());
    EXPECT_EQ(GetEngine().world.gameMap.brokenWalls, 2u);
    for (const Entity entity : {lava, stone}) {
        EXPECT_EQ(Get<EntityComponent>(entity).CurrentState, EntityState::Death);
        EXPECT_TRUE(Get<AnimationComponent>(entity).DestroyAtEnd);
        EXPECT_EQ(Get<TransformComponent>(entity).Scale, glm::vec2(128, 128));
    }
    std::vector<std::string> names;
    for (const AnimationChange& change : animations) {
        names.push_back(change.animationName);
    }
    // The names come in the order of the list, and the wall that was already broken adds none.
    EXPECT_EQ(names, (std::vector<std::string>{"LavaFrontBreak", "WallBreak2"}));
    EXPECT_EQ(Get<TransformComponent>(broken).Scale, glm::vec2(64, 64)) << "broken only once";
}

}  // namespace
}  // namespace kelvane::test
