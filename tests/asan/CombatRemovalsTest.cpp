// The combat systems destroy shots and corpses while they walk their own
// entities and queues. Run under AddressSanitizer: a walk that used a
// destroyed entity's records, or an id destroyed twice, shows up here.

#include "SimulationFixture.h"
#include "systems/combat/CombatSystem.h"
#include "systems/enemies/EnemyCombatSystem.h"
#include "systems/enemies/EnemyProjectiles.h"

namespace kelvane::test {
namespace {

// Builds fighters by hand and steps the combat systems alone. No collision step runs, so the tests
// publish hits themselves, and they set the states and ended animations that combat reacts to.
class CombatRemovalsTest : public SimulationTest {
protected:
    static Entity MakeEnemy(int kind, glm::vec2 position) {
        const Entity enemy = MakeBody(EntityType::Enemy, position);
        Ecs().AddComponent(enemy, MovementComponent{});
        EnemyCombatComponent combat;
        combat.EnemyType = kind;
        Ecs().AddComponent(enemy, combat);
        return enemy;
    }

    // Registers the entity as the ECS's player as well as giving it the components. The health of
    // 100 is the figure that later damage is counted from.
    static Entity MakePlayer(int weapon) {
        const Entity player = MakeBody(EntityType::Player, {0.0f, 0.0f});
        Get<EntityComponent>(player).CurrentState = EntityState::MoveRight;
        Ecs().AddComponent(player, MovementComponent{});
        PlayerCombatComponent combat;
        combat.Weapon = weapon;
        combat.Health = 100;
        Ecs().AddComponent(player, combat);
        Ecs().SetPlayer(player);
        return player;
    }

    static void EnemyStep() { Ecs().GetSystem<EnemyCombatSystem>()->Update(); }
};

// Every corpse falls due in the same step, so the enemy system removes twenty of its own entities
// during one walk, while the shots they fired remain in the world.
TEST_F(CombatRemovalsTest, TwentyCorpsesGoInOneStepWithTheirShotsStillFlying) {
    MakePlayer(WeaponKind::Sword);
    std::vector<Entity> corpses;
    for (int i = 0; i < 20; ++i) {
        const Entity enemy = MakeEnemy(EnemyKind::Ranged, {static_cast<float>(10 * i), 300.0f});
        auto& combat = Get<EnemyCombatComponent>(enemy);
        combat.Shotpoint = PositionOf(enemy);
        // Fired directly, so each enemy has a shot in the air without being stepped through an
        // attack. The shot point is set first because the shot is made from this component.
        FireEnemyProjectile(GetEngine().world, combat);
        Get<EntityComponent>(enemy).CurrentState = EntityState::Death;
        // The Death state together with an ended death animation is what makes the next step
        // remove the enemy.
        Ecs().AddComponent(enemy,
                           AnimationComponent{.AnimationState = "RangedDeathRight", .Ended = true});
        corpses.push_back(enemy);
    }
    // Made after the corpses, so it shows that removing them neither skips nor takes along an
    // enemy that is still alive.
    const Entity living = MakeEnemy(EnemyKind::Melee, {0.0f, -300.0f});
    EnemyStep();
    for (const Entity corpse : corpses) {
        EXPECT_FALSE(Ecs().IsAlive(corpse));
    }
    EXPECT_TRUE(Ecs().IsAlive(living));
    // The selection is an index into gameEntities, so it has to stay inside the list after the
    // list has shrunk by twenty.
    EXPECT_LT(GetEngine().world.selectedGameEntity, GetEngine().world.gameEntities.size());
    // Their shots fly on and burst when their time is up.
    for (int i = 0; i < 200; ++i) {
        EnemyStep();
    }
    // Looks only at what is still listed, so a shot that has left the world passes as well as one
    // in its Death state. At the clock's default step of 1/60 second, the 200 steps above make
    // about 3.3 seconds.
    for (const Entity entity : GetEngine().world.gameEntities) {
        if (Get<EntityComponent>(entity).Type == EntityType::EnemyProjectile) {
            EXPECT_EQ(Get<EntityComponent>(entity).CurrentState, EntityState::Death);
        }
    }
}

// Puts the same id into a removal queue several times, first for the player's arrows and then for
// an enemy's shots, and expects one removal and an empty queue.
TEST_F(CombatRemovalsTest, AShotQueuedTwiceIsDestroyedOnce) {
    const Entity player = MakePlayer(WeaponKind::Bow);
    Publish(SwitchPhaseEvent{player});
    Ecs().GetSystem<CombatSystem>()->Update();
    auto& combat = Get<PlayerCombatComponent>(player);
    // Ends the test here if no arrow was made, since front() on an empty container is undefined.
    ASSERT_FALSE(combat.Projectiles.empty());
    const Entity arrow = combat.Projectiles.front().entity;
    combat.PendingRemovals = {arrow, arrow};
    Publish(RemoveArrowEvent{player});
    EXPECT_FALSE(Ecs().IsAlive(arrow));
    // The arrow is already dead and nothing has been created since, so the id belongs to nobody.
    // The queue must drop it without destroying anything.
    combat.PendingRemovals = {arrow};
    Publish(RemoveArrowEvent{player});
    EXPECT_TRUE(combat.PendingRemovals.empty());

    // The same for an enemy's shot.
    const Entity archer = MakeEnemy(EnemyKind::Ranged, {300.0f, 0.0f});
    Get<EntityComponent>(archer).CurrentState = EntityState::AttackLeft;
    // 0.05 seconds are 3 steps of 1/60, so the ten steps below leave ample time for the first
    // shot.
    Get<EnemyCombatComponent>(archer).DelayLifetime = 0.05f;
    for (int i = 0; i < 10; ++i) {
        EnemyStep();
    }
    auto& enemy = Get<EnemyCombatComponent>(archer);
    ASSERT_FALSE(enemy.Projectiles.empty());
    const Entity shot = enemy.Projectiles.front().entity;
    enemy.PendingRemovals = {shot, shot, shot};
    EnemyStep();
    EXPECT_TRUE(enemy.PendingRemovals.empty());
    // Unlike the arrow, the shot still has its records after the removal: it is put into its Death
    // state and not destroyed at once.
    EXPECT_EQ(Get<EntityComponent>(shot).CurrentState, EntityState::Death);
}

// The shot has to carry on without its archer: its damage and its remaining lifetime may not be
// looked up in the destroyed enemy's records.
TEST_F(CombatRemovalsTest, AShotOutlivingItsEnemyHitsThePlayerAndExpires) {
    const Entity player = MakePlayer(WeaponKind::Sword);
    const Entity archer = MakeEnemy(EnemyKind::Ranged, {300.0f, 0.0f});
    Get<EntityComponent>(archer).CurrentState = EntityState::AttackLeft;
    auto& combat = Get<EnemyCombatComponent>(archer);
    combat.DelayLifetime = 0.05f;
    combat.ProjectileLifetime = 0.2f;
    // Stops at the first shot, so that most of its 0.2 seconds, 12 steps of 1/60, is left when the
    // archer dies.
    for (int i = 0; i < 10 && combat.Projectiles.size() < 1; ++i) {
        EnemyStep();
    }
    ASSERT_EQ(combat.Projectiles.size(), 1u);
    // Copied out now because the next step destroys the archer, and the combat reference may not
    // be used after that.
    const Entity shot = combat.Projectiles.front().entity;
    Get<EntityComponent>(archer).CurrentState = EntityState::Death;
    Ecs().AddComponent(archer,
                       AnimationComponent{.AnimationState = "RangedDeathLeft", .Ended = true});
    EnemyStep();
    ASSERT_FALSE(Ecs().IsAlive(archer));
    // The corpse's id is free again and may be handed out.
    MakeEnemy(EnemyKind::Melee, {600.0f, 0.0f});
    Publish(EnemyDamageEvent{shot, player});
    // One hit by the shot costs 5: 100 - 5 = 95, although the enemy that fired it is gone.
    EXPECT_EQ(Get<PlayerCombatComponent>(player).Health, 95);
    // 30 steps are half a second, well past the shot's 0.2 seconds.
    for (int i = 0; i < 30; ++i) {
        EnemyStep();
    }
    EXPECT_EQ(Get<EntityComponent>(shot).CurrentState, EntityState::Death);
}

}  // namespace
}  // namespace kelvane::test
