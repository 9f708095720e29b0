/*
 * These tests drive the enemy combat system in two ways: they publish damage and debuff events and
 * read the components straight afterwards, or they run the system's update a counted number of
 * steps to move its timers. Strikes and item drops are counted by subscribers, while animations
 * and sounds are read from recorders. Table tests call SetUp again for each row, so that one row's
 * entities and counts do not reach the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RecordingAudioBackend.h"
#include "SimulationFixture.h"
#include "systems/enemies/EnemyCombatSystem.h"
#include "systems/presentation/AudioSystem.h"

namespace kelvane::test {
namespace {

// The subscriptions are made once for the whole suite, so the counters they raise are static and
// outlive a single test. SetUp puts them back to zero.
class EnemyCombatSystemTest : public SimulationTest {
protected:
    static void SetUpTestSuite() {
        SimulationTest::SetUpTestSuite();
        Subscribe<EnemyAttackBoxCollisionEvent>(
            [](const EnemyAttackBoxCollisionEvent&) { ++strikes; });
        Subscribe<SpawnInteractableEvent>([](const SpawnInteractableEvent&) { ++drops; });
    }

    void SetUp() override {
        SimulationTest::SetUp();
        strikes = 0;
        drops = 0;
    }

    // Runs only the combat system, so no other system's update changes the state between two
    // checks.
    static void Step() { Ecs().GetSystem<EnemyCombatSystem>()->Update(); }

    static void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
        }
    }

    // Rounds to the nearest step. If a step were 1/60 s, 1.5 s could divide to 89.9999, and
    // truncation without the added 0.5 would give 89 instead of 90.
    static int StepsFor(float seconds) { return static_cast<int>(seconds / Dt() + 0.5f); }

    static Entity MakeEnemy(int kind, glm::vec2 position = {0.0f, 0.0f}) {
        const Entity enemy = MakeBody(EntityType::Enemy, position);
        Ecs().AddComponent(enemy, MovementComponent{});
        EnemyCombatComponent combat;
        combat.EnemyType = kind;
        Ecs().AddComponent(enemy, combat);
        return enemy;
    }

    // The default place is to the right of the default enemy at the origin, and the player faces
    // left toward it. SetPlayer makes this entity the one the ECS knows as the player.
    static Entity MakePlayer(glm::vec2 position = {40.0f, 0.0f}) {
        const Entity player = MakeBody(EntityType::Player, position);
        Get<EntityComponent>(player).CurrentState = EntityState::MoveLeft;
        Ecs().AddComponent(player, PlayerCombatComponent{});
        GetEngine().world.ecs.SetPlayer(player);
        return player;
    }

    static inline int strikes = 0;
    static inline int drops = 0;
};

TEST_F(EnemyCombatSystemTest, AMeleeEnemyStrikesAfterItsWindUpAndRecovers) {
    const Entity enemy = MakeEnemy(EnemyKind::Melee);
    Get<EntityComponent>(enemy).CurrentState = EntityState::AttackRight;
    Step();
    EXPECT_TRUE(Get<EnemyCombatComponent>(enemy).Attacking);
    // The checks stay a few steps clear of each deadline, so summing float time steps cannot tip
    // them. If 1.5 s were 90 steps, they would fall after 88 and 92 steps for the strike, then
    // after 178 and 184 for the end of the recovery.
    Steps(StepsFor(1.5f) - 3);
    EXPECT_EQ(strikes, 0) << "still winding up";
    Steps(4);
    EXPECT_EQ(strikes, 1) << "the strike comes at 1.5 s";
    EXPECT_TRUE(Get<EnemyCombatComponent>(enemy).Recovering);
    Steps(StepsFor(1.5f) - 4);
    EXPECT_TRUE(Get<EnemyCombatComponent>(enemy).Attacking) << "still recovering";
    Steps(6);
    EXPECT_FALSE(Get<EnemyCombatComponent>(enemy).Attacking) << "ready again at 3.0 s";
    EXPECT_EQ(Get<EntityComponent>(enemy).CurrentState, EntityState::Idle);

    const Entity spawning = MakeEnemy(EnemyKind::Melee);
    // Apart from the running spawn timer and the side it attacks on, this enemy is set up like the
    // first, whose attack began on its first step.
    Get<EnemyCombatComponent>(spawning).SpawnTimer = 1.0f;
    Get<EntityComponent>(spawning).CurrentState = EntityState::AttackLeft;
    Step();
    EXPECT_FALSE(Get<EnemyCombatComponent>(spawning).Attacking) << "spawn protection";
}

TEST_F(EnemyCombatSystemTest, DamageToThePlayerByKindAndProtection) {
    struct Row {
        const char* name;
        int kind;
        void (*prepare)(PlayerCombatComponent&);
        int health;
    };
    // A melee hit costs 10 and an explosion 15, and adrenaline doubles either, so 100 falls to 80
    // or 70. Each of the four protections alone keeps the full 100.
    const Row rows[] = {
        {"melee", EnemyKind::Melee, [](PlayerCombatComponent&) {}, 90},
        {"melee, adrenaline", EnemyKind::Melee,
         [](PlayerCombatComponent& c) { c.AdrenalineActive = true; }, 80},
        {"explosion", EnemyKind::Other, [](PlayerCombatComponent&) {}, 85},
        {"explosion, adrenaline", EnemyKind::Other,
         [](PlayerCombatComponent& c) { c.AdrenalineActive = true; }, 70},
        {"god mode", EnemyKind::Melee, [](PlayerCombatComponent& c) { c.Invulnerable = true; },
         100},
        {"dashing", EnemyKind::Melee, [](PlayerCombatComponent& c) { c.Dashing = true; }, 100},
        {"hurt", EnemyKind::Melee, [](PlayerCombatComponent& c) { c.Hurt = true; }, 100},
        {"shielded", EnemyKind::Melee, [](PlayerCombatComponent& c) { c.IceShieldActive = true; },
         100},
    };
    for (const Row& row : rows) {
        // The framework calls SetUp once per test, so each row calls it again to start without the
        // previous player and enemy.
        SetUp();
        const Entity player = MakePlayer();
        PlayerCombatComponent& combat = Get<PlayerCombatComponent>(player);
        combat.Health = 100;
        row.prepare(combat);
        const Entity enemy = MakeEnemy(row.kind);
        // The enemy comes first and the player second. The event is handled without a step, so the
        // health can be read at once.
        Publish(EnemyDamageEvent{enemy, player});
        EXPECT_EQ(combat.Health, row.health) << row.name;
    }

    // The shield does more than block: it counts the hit and freezes the enemy that struck. It is
    // switched off before the bomber's turn, so that the explosion meets an unshielded player.
    SetUp();
    const Entity player = MakePlayer();
    Get<PlayerCombatComponent>(player).IceShieldActive = true;
    const Entity enemy = MakeEnemy(EnemyKind::Melee);
    Publish(EnemyDamageEvent{enemy, player});
    EXPECT_EQ(Get<PlayerCombatComponent>(player).IceShieldHits, 1);
    EXPECT_TRUE(Get<EnemyCombatComponent>(enemy).Debuffs[DebuffKind::Freeze].Active)
        << "the shield freezes the attacker";

    const Entity bomber = MakeEnemy(EnemyKind::Other);
    Get<PlayerCombatComponent>(player).IceShieldActive = false;
    Publish(EnemyDamageEvent{bomber, player});
    // An exploding enemy spends itself on the hit: its health drops to 0 and the flag marks it as
    // exploded.
    EXPECT_TRUE(Get<EnemyCombatComponent>(bomber).Exploded);
    EXPECT_EQ(Get<EnemyCombatComponent>(bomber).Health, 0);
}

TEST(AssistDamage, HalvesWhatThePlayerTakesRoundingUpSoEveryHitStillHurts) {
    const PlayerOptions assist{.assist = true};
    // Halves are rounded up, so 5 becomes 3 and 15 becomes 8, and a hit of 1 still costs 1 where
    // rounding down would make it free. Zero stays zero, and without assist the damage passes
    // through unchanged.
    const std::pair<int, int> cases[] = {{0, 0},  {1, 1},  {2, 1},  {5, 3},
                                         {10, 5}, {15, 8}, {20, 10}};
    for (const auto& [damage, taken] : cases) {
        EXPECT_EQ(DamageTaken(assist, damage), taken) << damage;
        EXPECT_EQ(DamageTaken(PlayerOptions{}, damage), damage) << damage;
    }
}

TEST_F(EnemyCombatSystemTest, WithAssistAStrikeTakesHalfItsDamageRoundedUp) {
    GetEngine().world.options.assist = true;
    // Half of the melee hit's 10 is 5, leaving 95. Half of the explosion's 15 is 7.5, rounded up
    // to 8, leaving 92.
    const std::pair<int, int> rows[] = {{EnemyKind::Melee, 95}, {EnemyKind::Other, 92}};
    for (const auto& [kind, health] : rows) {
        SetUp();
        const Entity player = MakePlayer();
        Get<PlayerCombatComponent>(player).Health = 100;
        Publish(EnemyDamageEvent{MakeEnemy(kind), player});
        EXPECT_EQ(Get<PlayerCombatComponent>(player).Health, health) << kind;
    }
    // The option belongs to the engine's world and lasts through the SetUp calls above, so it has
    // to be put back or later tests would run with halved damage.
    GetEngine().world.options.assist = false;
}

TEST_F(EnemyCombatSystemTest, ASuicideEnemyExplodesOnAProtectedPlayerAndSparesOnlyThePlayer) {
    struct Row {
        const char* name;
        void (*protect)(PlayerCombatComponent&);
    };
    const Row rows[] = {
        {"god mode", [](PlayerCombatComponent& c) { c.Invulnerable = true; }},
        {"dashing", [](PlayerCombatComponent& c) { c.Dashing = true; }},
        {"hurt", [](PlayerCombatComponent& c) { c.Hurt = true; }},
    };
    for (const Row& row : rows) {
        SetUp();
        auto backend = std::make_unique<test::RecordingAudioBackend>();
        // The reference is taken before ownership moves to the audio system. Moving the unique_ptr
        // leaves the backend at the same address, so the test can go on reading it while the
        // system holds it. A new backend for each row starts the counts from zero.
        const test::RecordingAudioBackend& sounds = *backend;
        Ecs().GetSystem<AudioSystem>()->Start(std::move(backend));
        const Entity player = MakePlayer();
        PlayerCombatComponent& combat = Get<PlayerCombatComponent>(player);
        combat.Health = 100;
        row.protect(combat);
        const Entity bomber = MakeEnemy(EnemyKind::Other);
        Ecs().AddComponent(bomber, AnimationComponent{});
        Publish(EnemyDamageEvent{bomber, player});

        // The protection covers only the player's health. The bomber still dies, shakes the camera
        // and makes its sound.
        EXPECT_EQ(combat.Health, 100) << row.name;
        const auto& exploded = Get<EnemyCombatComponent>(bomber);
        EXPECT_EQ(exploded.Health, 0) << row.name;
        EXPECT_TRUE(exploded.Exploded) << row.name;
        EXPECT_GT(exploded.CameraShakeTimer, 0.0f) << row.name;
        // This one is an assertion because the next line reads the first entry, which must exist.
        ASSERT_EQ(sounds.soundLoads.size(), 1u) << row.name;
        EXPECT_EQ(sounds.soundLoads[0].path, "Assets/SFX/Mob Maybe/SuicideMobExplosion.wav");
        // The same hit arrives again from a bomber that has already exploded. It must be ignored,
        // or the sound would play twice.
        Publish(EnemyDamageEvent{bomber, player});
        EXPECT_EQ(sounds.soundPlays.size(), 1u) << row.name << ": it explodes once";
        // The death state and its animation are checked after an update, whereas the health and
        // the flag were already set by the event.
        Step();
        EXPECT_EQ(Get<EntityComponent>(bomber).CurrentState, EntityState::Death) << row.name;
        EXPECT_EQ(animations.back().animationName, "SuicideExplodeRight") << row.name;
    }
    // A silent backend takes the place of the last recording one, so that later tests do not play
    // into it.
    Ecs().GetSystem<AudioSystem>()->Start(std::make_unique<NullBackend>());
}

// The hit shows the way the player faces: the state before it stood still,
// and facing the camera when it has never moved.
TEST_F(EnemyCombatSystemTest, TheHitAnimationFollowsThePlayersFacing) {
    struct Row {
        int current;
        int previous;
        const char* animation;
    };
    // A moving player's current state decides and the previous one is ignored. When the current
    // state is Idle the previous one gives the side, an attack as well as a walk, and Idle in both
    // falls back to down.
    const Row rows[] = {
        {EntityState::MoveRight, EntityState::Idle, "HitRight"},
        {EntityState::Idle, EntityState::MoveUp, "HitUp"},
        {EntityState::Idle, EntityState::AttackLeft, "HitLeft"},
        {EntityState::Idle, EntityState::Idle, "HitDown"},
    };
    for (const Row& row : rows) {
        SetUp();
        const Entity player = MakePlayer();
        // This replaces the MoveLeft that MakePlayer sets, which would otherwise decide the facing
        // in every row.
        Get<EntityComponent>(player).CurrentState = row.current;
        Get<EntityComponent>(player).PreviousState = row.previous;
        Publish(EnemyDamageEvent{MakeEnemy(EnemyKind::Melee), player});
        ASSERT_FALSE(animations.empty()) << row.animation;
        EXPECT_EQ(animations.back().entity, player);
        EXPECT_EQ(animations.back().animationName, row.animation);
    }
}

TEST_F(EnemyCombatSystemTest, BurnTicksAtTwoAndFourSecondsAndEndsAtFive) {
    const Entity enemy = MakeEnemy(EnemyKind::Melee);
    Publish(SetEnemyDebuffEvent{DebuffKind::Burn, enemy});
    // The component is looked up on each call, so the value is current and no reference is held
    // across steps.
    const auto health = [&] { return Get<EnemyCombatComponent>(enemy).Health; };
    // The enemy starts at 30 health and each tick takes 5. The steps stop just short of 2 s, then
    // just past it, and do the same around 4 s, so each tick is pinned to its time from both
    // sides.
    Steps(StepsFor(2.0f) - 2);
    EXPECT_EQ(health(), 30);
    Steps(4);
    EXPECT_EQ(health(), 25);
    Steps(StepsFor(2.0f) - 4);
    EXPECT_EQ(health(), 25);
    Steps(6);
    EXPECT_EQ(health(), 20);
    Steps(StepsFor(1.0f) + 2);
    EXPECT_FALSE(Get<EnemyCombatComponent>(enemy).Debuffs[DebuffKind::Burn].Active);
    // Running on past 6 s shows that no third tick follows once the burn has ended.
    Steps(StepsFor(2.0f));
    EXPECT_EQ(health(), 20);
}

TEST_F(EnemyCombatSystemTest, EveryFinishedCorpseGoesInOneStep) {
    std::vector<Entity> corpses;
    // Death state together with an ended animation marks a corpse as ready for removal. With
    // twenty of them side by side, a loop that skipped an entry after each removal would leave
    // some behind.
    for (int i = 0; i < 20; ++i) {
        const Entity enemy = MakeEnemy(EnemyKind::Melee, {static_cast<float>(i), 0.0f});
        Get<EntityComponent>(enemy).CurrentState = EntityState::Death;
        Ecs().AddComponent(enemy, AnimationComponent{.AnimationState = "DeathLeft", .Ended = true});
        corpses.push_back(enemy);
    }
    const Entity living = MakeEnemy(EnemyKind::Melee);
    // The selection starts at the last index. Removing the corpses shortens the list, so the index
    // has to be brought back inside it within the same step.
    GetEngine().world.selectedGameEntity = GetEngine().world.gameEntities.size() - 1;
    Step();
    for (const Entity corpse : corpses) {
        EXPECT_FALSE(Ecs().IsAlive(corpse));
        EXPECT_FALSE(IsListed(GetEngine().world.gameEntities, corpse));
    }
    EXPECT_TRUE(Ecs().IsAlive(living));
    EXPECT_LT(GetEngine().world.selectedGameEntity, GetEngine().world.gameEntities.size());
}

TEST_F(EnemyCombatSystemTest, AboutThreeCorpsesInTenLeaveAnItem) {
    int total = 0;
    constexpr int kCorpses = 2000;
    for (int i = 0; i < kCorpses; ++i) {
        const Entity enemy = MakeEnemy(EnemyKind::Melee);
        Get<EntityComponent>(enemy).CurrentState = EntityState::Death;
        Ecs().AddComponent(enemy,
                           AnimationComponent{.AnimationState = "DeathRight", .Ended = true});
        // One step per corpse lets each be cleared and make its own drop roll before the next is
        // created.
        Step();
        total = drops;
    }
    // With 2000 rolls at 0.3 the standard deviation of the share is about 0.01, so the margin of
    // 0.04 is nearly four of them. It accepts roughly 520 to 680 drops and rarely fails by chance.
    EXPECT_NEAR(static_cast<double>(total) / kCorpses, 0.3, 0.04);
}

}  // namespace
}  // namespace kelvane::test
