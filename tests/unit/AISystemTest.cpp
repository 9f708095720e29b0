#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SimulationFixture.h"
#include "systems/AISystem.h"
#include "systems/PathSearch.h"

namespace kelvane::test {
namespace {

TEST(AttackRangeTest, SideOfThePlayerWithinTheRadius) {
    struct Row {
        glm::vec2 player;
        int side;
    };
    const Row rows[] = {
        {{200.0f, 0.0f}, 2}, {{-200.0f, 0.0f}, 1}, {{0.0f, 100.0f}, 1},   {{0.0f, -100.0f}, 2},
        {{0.0f, 0.0f}, -1},  {{221.0f, 0.0f}, 0},  {{160.0f, 160.0f}, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(AttackRangeSide({0.0f, 0.0f}, row.player, 220.0f), row.side)
            << row.player.x << ", " << row.player.y;
    }
}

// Maps drawn as text: '#' is a wall, 'S' the enemy, 'G' the player.
struct TextMap {
    std::vector<std::string> rows;

    Cell Find(char mark) const {
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const auto c = rows[static_cast<std::size_t>(r)].find(mark);
            if (c != std::string::npos) {
                return {r, static_cast<int>(c)};
            }
        }
        return {-1, -1};
    }

    bool Search(PathSearch& search, std::deque<Cell>& path) const {
        return search.Find(
            static_cast<int>(rows.size()), static_cast<int>(rows[0].size()),
            [this](Cell c) { return rows[static_cast<std::size_t>(c.x)][c.y] == '#'; }, Find('S'),
            Find('G'), path);
    }
};

TEST(PathSearchTest, ACorridorPathEndsWithTheGoalTwice) {
    const TextMap map{{".....", "S.G..", "....."}};
    PathSearch search;
    std::deque<Cell> path;
    ASSERT_TRUE(map.Search(search, path));
    EXPECT_EQ(path, (std::deque<Cell>{{1, 1}, {1, 2}, {1, 2}}));
}

TEST(PathSearchTest, PathsGoRoundWallsAndPastTheirCorners) {
    const TextMap map{{"......", ".S.#G.", "...#..", "...#..", "......"}};
    PathSearch search;
    std::deque<Cell> path;
    ASSERT_TRUE(map.Search(search, path));
    EXPECT_EQ(path.back(), map.Find('G'));
    EXPECT_EQ(path[path.size() - 2], map.Find('G'));
    for (std::size_t i = 0; i < path.size(); ++i) {
        EXPECT_NE(map.rows[static_cast<std::size_t>(path[i].x)][path[i].y], '#') << i;
        const Cell before = i == 0 ? map.Find('S') : path[i - 1];
        EXPECT_LE(std::abs(path[i].x - before.x), 1) << i;
        EXPECT_LE(std::abs(path[i].y - before.y), 1) << i;
    }
}

TEST(PathSearchTest, AWalledInGoalOrTheSameCellFails) {
    const TextMap walled{{".....", "S.###", "..#G#", "..###"}};
    PathSearch search;
    std::deque<Cell> path;
    EXPECT_FALSE(walled.Search(search, path));
    EXPECT_TRUE(path.empty());
    EXPECT_FALSE(search.Find(
        3, 3, [](Cell) { return false; }, {1, 1}, {1, 1}, path));
    // The tables are reused: a later search on another map is unaffected.
    const TextMap open{{"S..G"}};
    ASSERT_TRUE(open.Search(search, path));
    EXPECT_EQ(path, (std::deque<Cell>{{0, 1}, {0, 2}, {0, 3}, {0, 3}}));
}

class AISystemTest : public SimulationTest {
protected:
    static void SetUpTestSuite() {
        SimulationTest::SetUpTestSuite();
        Subscribe<SetForceEvent>([](const SetForceEvent& e) { forces.push_back(e); });
    }

    void SetUp() override {
        SimulationTest::SetUp();
        forces.clear();
    }

    static inline std::vector<SetForceEvent> forces;
};

TEST_F(AISystemTest, WithoutAMapAnEnemyOutOfRangeStandsStill) {
    ASSERT_FALSE(GetEngine().world.gameMap.HasMap());
    const Entity player = MakeEntity(EntityType::Player, {1000.0f, 0.0f});
    GetEngine().world.ecs.SetPlayer(player);
    const Entity enemy = MakeEntity(EntityType::Enemy, {0.0f, 0.0f});
    Ecs().AddComponent(enemy, AIComponent{});
    Ecs().GetSystem<AISystem>()->Update();
    ASSERT_EQ(forces.size(), 1u);
    EXPECT_EQ(forces[0].force, glm::vec2(0, 0));
    EXPECT_TRUE(Get<AIComponent>(enemy).Path.empty());

    Get<TransformComponent>(player).Position = {200.0f, 0.0f};
    Ecs().GetSystem<AISystem>()->Update();
    EXPECT_EQ(Get<EntityComponent>(enemy).CurrentState, EntityState::AttackRight);
}

}  // namespace
}  // namespace kelvane::test
