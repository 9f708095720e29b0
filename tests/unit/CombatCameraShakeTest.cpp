/*
 * Checks that combat hits ask for a camera shake of the right strength and length. The fixture
 * replaces the world's shakeCamera callback with one that records its arguments, so a test starts
 * a hit, updates one combat system step by step and counts the calls. No camera moves.
 */
#include <gtest/gtest.h>

#include "SimulationFixture.h"
#include "systems/combat/CombatSystem.h"
#include "systems/enemies/EnemyCombatSystem.h"

namespace kelvane::test {
namespace {

// Hits shake the game camera a little, enemy strikes a lot, each for 0.3 s.
class CombatCameraShakeTest : public SimulationTest {
protected:
    // The base goes first, since it prepares the world. The list is static so that the lambda can
    // reach it without a capture, and is therefore cleared for each test.
    void SetUp() override {
        SimulationTest::SetUp();
        engineShake_ = GetEngine().world.shakeCamera;
        shakes.clear();
        GetEngine().world.shakeCamera = [](float x, float y) { shakes.emplace_back(x, y); };
    }

    // The engine's own callback is put back, so later code doesn't write to the recorder.
    void TearDown() override { GetEngine().world.shakeCamera = engineShake_; }

    static Entity MakePlayer() {
        const Entity player = MakeBody(EntityType::Player, {0.0f, 0.0f});
        Ecs().AddComponent(player, MovementComponent{});
        Ecs().AddComponent(player, PlayerCombatComponent{});
        Ecs().SetPlayer(player);
        return player;
    }

    static Entity MakeEnemy() {
        const Entity enemy = MakeBody(EntityType::Enemy, {30.0f, 0.0f});
        Ecs().AddComponent(enemy, MovementComponent{});
        Ecs().AddComponent(enemy, EnemyCombatComponent{});
        return enemy;
    }

    // Adding 0.5 before the cast rounds to the nearest step, so a quotient such as 17.9999 gives
    // 18 and not 17.
    static int StepsFor(float seconds) { return static_cast<int>(seconds / Dt() + 0.5f); }

    static inline std::vector<glm::vec2> shakes;

private:
    std::function<void(float, float)> engineShake_;
};

TEST_F(CombatCameraShakeTest, APlayersHitShakesTheCameraByTwoForItsTime) {
    const Entity player = MakePlayer();
    MakeEnemy();
    Get<PlayerCombatComponent>(player).IceShieldActive = true;
    Publish(breakIceShieldEvent{player});
    // Runs for twice the shake's time, so one that failed to stop would give too many calls.
    for (int i = 0; i < StepsFor(0.6f); ++i) {
        Ecs().GetSystem<CombatSystem>()->Update();
    }
    ASSERT_NEAR(static_cast<double>(shakes.size()), StepsFor(0.3f), 1.0);
    for (const glm::vec2 shake : shakes) {
        EXPECT_EQ(shake, glm::vec2(2, 2));
    }
}

TEST_F(CombatCameraShakeTest, AMeleeStrikeShakesTheCameraByTen) {
    MakePlayer();
    const Entity enemy = MakeEnemy();
    Get<EnemyCombatComponent>(enemy).DelayLifetime = 0.1f;
    Get<EntityComponent>(enemy).CurrentState = EntityState::AttackRight;
    // 0.8 s leaves room for the 0.1 s delay and the whole 0.3 s shake after it.
    for (int i = 0; i < StepsFor(0.8f); ++i) {
        Ecs().GetSystem<EnemyCombatSystem>()->Update();
    }
    ASSERT_NEAR(static_cast<double>(shakes.size()), StepsFor(0.3f), 1.0);
    EXPECT_EQ(shakes.front(), glm::vec2(10, 10));
}

}  // namespace
}  // namespace kelvane::test
