/*
 * Runs the movement system one step at a time and follows the held-key bits into a force on the
 * body, a state on the entity and an animation request, collected in animations. Some conditions
 * of the player or the map lock that path: the force then stays as it was and no animation is
 * requested. A dash builds on this lock, because the combat step goes on driving the body with the
 * force held when it began. The dash test therefore runs movement first and combat second in every
 * step.
 */
#include "SimulationFixture.h"
#include "systems/combat/CombatSystem.h"
#include "systems/combat/Dash.h"
#include "systems/motion/MovementSystem.h"

namespace kelvane::test {
namespace {

class MovementTest : public SimulationTest {
protected:
    static void Frame() { Ecs().GetSystem<MovementSystem>()->Update(); }

    // Has no combat component; tests about attacks, skills or dashes add one themselves.
    static Entity MakePlayer() {
        const Entity player = MakeBody(EntityType::Player, {0.0f, 0.0f});
        Ecs().AddComponent(player, MovementComponent{});
        Ecs().AddComponent(player, AnimationComponent{});
        Ecs().SetPlayer(player);
        return player;
    }

    static void Hold(Entity player, std::uint8_t keys) {
        // Replaces all the bits, so holding one key also lets go of the others.
        Get<MovementComponent>(player).MoveBit = keys;
    }

    static std::vector<std::string> AnimationNames() {
        std::vector<std::string> names;
        for (const AnimationChange& change : animations) {
            names.push_back(change.animationName);
        }
        return names;
    }
};

using namespace MoveDirection;

TEST_F(MovementTest, HeldKeysBecomeForceStateAndAnimation) {
    const struct {
        std::uint8_t keys;
        glm::vec2 force;
        int state;
        const char* animation;
    } rows[] = {
        {Up | Right,
         {5000.0f, 5000.0f},
         EntityState::MoveRight,
         "MoveRight"},  // ties go horizontal
        {Down, {0.0f, -5000.0f}, EntityState::MoveDown, "MoveDown"},
        {Up | Down | Left, {-5000.0f, 0.0f}, EntityState::MoveLeft, "MoveLeft"},
        {Up, {0.0f, 5000.0f}, EntityState::MoveUp, "MoveUp"},
    };
    for (const auto& row : rows) {
        // Starts each row afresh, so that exactly one animation is expected per row.
        SetUp();
        const Entity player = MakePlayer();
        Hold(player, row.keys);
        Frame();
        EXPECT_EQ(Get<RigidBodyComponent>(player).Force, row.force) << row.animation;
        EXPECT_EQ(Get<EntityComponent>(player).CurrentState, row.state) << row.animation;
        EXPECT_EQ(AnimationNames(), std::vector<std::string>{row.animation});
    }
}

TEST_F(MovementTest, LettingGoIdlesFacingTheLastDirectionEveryFrame) {
    const Entity player = MakePlayer();
    Hold(player, Up);
    Frame();
    Hold(player, Left | Right);  // opposite keys cancel
    Frame();
    Hold(player, 0);
    Frame();
    EXPECT_EQ(AnimationNames(), (std::vector<std::string>{"MoveUp", "IdleUp", "IdleUp"}));
    EXPECT_EQ(Get<EntityComponent>(player).CurrentState, EntityState::Idle);
    // The second idle frame must not overwrite this with Idle, or the record of the last movement
    // would be lost.
    EXPECT_EQ(Get<EntityComponent>(player).PreviousState, EntityState::MoveUp);
    EXPECT_EQ(Get<RigidBodyComponent>(player).Force, glm::vec2(0.0f, 0.0f));
}

TEST_F(MovementTest, SkillsDashStaggerCollapseAndAttacksHoldTheForce) {
    using Lock = void (*)(PlayerCombatComponent&);
    // Each row applies one condition to an otherwise free player. The lambdas capture nothing,
    // which lets them convert to plain function pointers.
    const struct {
        const char* what;
        Lock lock;
        bool locked;
    } rows[] = {
        {"casting", [](PlayerCombatComponent& c) { c.Casting = true; }, true},
        {"dashing", [](PlayerCombatComponent& c) { c.Dashing = true; }, true},
        {"hurt", [](PlayerCombatComponent& c) { c.Hurt = true; }, true},
        {"collapsing", [](PlayerCombatComponent&) { GetEngine().world.gameMap.collapsing = true; },
         true},
        {"bow phase playing",
         [](PlayerCombatComponent& c) {
             // At 0.2 s the bow phase is still running, so it locks movement.
             c.Weapon = WeaponKind::Bow;
             c.Sequences[0].PhaseActive = true;
             c.PhaseTimer = 0.2f;
         },
         true},
        {"sword phase played out",
         [](PlayerCombatComponent& c) {
             // A timer equal to the lifetime already counts as played out, so the lock ends
             // exactly at the boundary.
             c.Sequences[0].PhaseActive = true;
             c.PhaseTimer = c.Sequences[0].SwordPhaseLifetime;
         },
         false},
        {"unknown weapon",
         [](PlayerCombatComponent& c) {
             // Weapon 7 is not a known kind, so its active phase does not hold the player.
             c.Weapon = 7;
             c.Sequences[0].PhaseActive = true;
         },
         false},
    };
    for (const auto& row : rows) {
        SetUp();
        const Entity player = MakePlayer();
        Ecs().AddComponent(player, PlayerCombatComponent{});
        // A force that the keys cannot produce. If it is still there after the frame, the movement
        // step did not write to it; a free player would have (5000, 0).
        Get<RigidBodyComponent>(player).Force = {1.0f, 2.0f};
        row.lock(Get<PlayerCombatComponent>(player));
        Hold(player, Right);
        Frame();
        const bool kept = Get<RigidBodyComponent>(player).Force == glm::vec2(1.0f, 2.0f);
        EXPECT_EQ(kept, row.locked) << row.what;
        EXPECT_EQ(animations.empty(), row.locked) << row.what;
    }
}

TEST_F(MovementTest, APlayerWithoutAnimationStillMovesAndADeadOneDoesNot) {
    const Entity player = MakePlayer();
    Ecs().RemoveComponent<AnimationComponent>(player);
    Hold(player, Left);
    Frame();
    EXPECT_EQ(Get<EntityComponent>(player).CurrentState, EntityState::MoveLeft);
    EXPECT_TRUE(animations.empty());

    // The dead player keeps the -5000 from the earlier Left frame: the step skips the player
    // altogether and does not clear the force either.
    Get<EntityComponent>(player).CurrentState = EntityState::Death;
    Hold(player, Right);
    Frame();
    EXPECT_EQ(Get<RigidBodyComponent>(player).Force, glm::vec2(-5000.0f, 0.0f));

    Ecs().SetPlayer(kNoEntity);
    Frame();  // a player id naming no entity is left alone
}

TEST_F(MovementTest, AStateChangeToTheCurrentStateKeepsThePreviousOne) {
    const Entity entity = MakeEntity(EntityType::Enemy);
    Get<EntityComponent>(entity).PreviousState = EntityState::MoveUp;
    // The entity is already idle. Copying the current state into PreviousState here would lose
    // MoveUp.
    Publish(ChangeEntityStateEvent{entity, EntityState::Idle});
    EXPECT_EQ(Get<EntityComponent>(entity).PreviousState, EntityState::MoveUp);
    Publish(ChangeEntityStateEvent{entity, EntityState::AttackLeft});
    EXPECT_EQ(Get<EntityComponent>(entity).PreviousState, EntityState::Idle);
    EXPECT_EQ(Get<EntityComponent>(entity).CurrentState, EntityState::AttackLeft);
}

TEST_F(MovementTest, ADashDrivesTheHeldForceUntilItsDurationHasPassed) {
    const Entity player = MakePlayer();
    Ecs().AddComponent(player, PlayerCombatComponent{});
    Hold(player, Right);
    Frame();
    // Drops the request from the walking frame, so that only those made during the dash are
    // counted.
    animations.clear();

    Get<PlayerCombatComponent>(player).Dashing = true;

    // Held during the dash to show that it is ignored: the movement step is locked, so the force
    // stays to the right.
    Hold(player, Up);
    int steps = 0;
    // The limit of 100 ends the loop if the dash never does.
    while (Get<PlayerCombatComponent>(player).Dashing && steps < 100) {
        Frame();
        const float before = PositionOf(player).x;
        Ecs().GetSystem<CombatSystem>()->Update();
        // 5000 x 4 / mass 1 x dt, moved at once by one more dt.
        EXPECT_NEAR(Get<RigidBodyComponent>(player).Velocity.x, 20000.0f * Dt(), 1e-2f);
        // At 60 steps per second that is a velocity of about 333 and about 5.6 units per step.
        // Both are the same in every step, so the velocity does not build up.
        EXPECT_NEAR(PositionOf(player).x - before, 20000.0f * Dt() * Dt(), 1e-3f);
        ++steps;
    }
    // 0.4 x 60 is 24, but the summed float steps may fall just short of 0.4, which costs one more.
    EXPECT_GE(steps, 24);
    EXPECT_LE(steps, 25) << "0.4 s at 60 steps per second";
    EXPECT_EQ(Get<RigidBodyComponent>(player).Force, glm::vec2(5000.0f, 0.0f))
        << "the dash keeps the direction held when it began";
    // The combat step requests the dash animation once per step; the locked movement step adds
    // none.
    EXPECT_EQ(animations.size(), static_cast<std::size_t>(steps));
    EXPECT_EQ(animations.front().animationName, "DashRight");
}

}  // namespace
}  // namespace kelvane::test
