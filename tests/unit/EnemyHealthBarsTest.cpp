/*
 * Sets an enemy's health by hand, lets a chosen number of seconds pass and checks which health
 * bars are shown. The checks go through After, which first updates the bars and then reads them,
 * so a health change made between two calls is noticed at the second one. The bars object belongs
 * to the fixture and carries its timing from call to call within one test.
 */
#include <gtest/gtest.h>

#include "SimulationFixture.h"
#include "systems/presentation/EnemyHealthBars.h"

namespace kelvane::test {
namespace {

class EnemyHealthBarsTest : public SimulationTest {
protected:
    static Entity MakeEnemy(glm::vec2 position, int health) {
        const Entity enemy = MakeEntity(EntityType::Enemy, position);
        Get<TransformComponent>(enemy).Scale = {32.0f, 40.0f};
        EnemyCombatComponent combat;
        combat.Health = health;
        Ecs().AddComponent(enemy, combat);
        return enemy;
    }

    std::vector<HealthBar> After(float seconds) {
        bars.Update(GetEngine().world, seconds);
        return bars.Bars(GetEngine().world);
    }

    EnemyHealthBars bars;
};

TEST_F(EnemyHealthBarsTest, AHitEnemyShowsItsShareOfHealthForTwoSecondsAfterItsLastHit) {
    const Entity enemy = MakeEnemy({100.0f, 50.0f}, 30);
    MakeEnemy({0.0f, 0.0f}, 30);
    EXPECT_TRUE(After(0.0f).empty()) << "no bar at full health";

    Get<EnemyCombatComponent>(enemy).Health = 20;
    auto shown = After(0.1f);
    ASSERT_EQ(shown.size(), 1u) << "only the enemy that was hit";
    EXPECT_FLOAT_EQ(shown[0].fraction, 20.0f / 30.0f);
    EXPECT_EQ(shown[0].centre.x, 100.0f);
    // The enemy is 40 high, so half of that above y 50 puts its top at 70.
    EXPECT_GT(shown[0].centre.y, 50.0f + 20.0f) << "over the enemy's head";

    EXPECT_EQ(After(1.5f).size(), 1u);
    Get<EnemyCombatComponent>(enemy).Health = 10;
    EXPECT_EQ(After(0.1f).size(), 1u);
    // This is 3.4 seconds after the first hit was seen, so only the second can explain the bar.
    EXPECT_EQ(After(1.8f).size(), 1u) << "the second hit starts the two seconds again";
    EXPECT_TRUE(After(0.3f).empty());

    Get<EnemyCombatComponent>(enemy).Health = 0;
    EXPECT_TRUE(After(0.1f).empty()) << "a dead enemy has no bar";
}

TEST_F(EnemyHealthBarsTest, AnEnemyUnderAReusedIdStartsFull) {
    const Entity enemy = MakeEnemy({0.0f, 0.0f}, 30);
    After(0.0f);
    Get<EnemyCombatComponent>(enemy).Health = 5;
    ASSERT_EQ(After(0.1f).size(), 1u);
    GetEngine().world.gameEntities.clear();
    // The update without the enemy in the list matters: the id then returns with 50, which must
    // count as full.
    EXPECT_TRUE(After(0.1f).empty());
    GetEngine().world.gameEntities.push_back(enemy);
    Get<EnemyCombatComponent>(enemy).Health = 50;
    EXPECT_TRUE(After(0.1f).empty()) << "a fresh enemy at its full health";
}

}  // namespace
}  // namespace kelvane::test
