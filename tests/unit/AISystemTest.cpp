/*
 * Tests enemy movement from the smallest part upwards: the side an attack is made from, the path
 * search on small text maps and on the shipped maps, and then the AI system updating enemies in
 * the shared engine. In a Cell, x is the row and y the column. The search tests check the path
 * itself, while the system tests look at the enemy's stored path, its state and the force events
 * that the fixture collects.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "SimulationFixture.h"
#include "TestPaths.h"
#include "ecs/ComponentLookup.h"
#include "ecs/RegisterComponents.h"
#include "systems/enemies/AISystem.h"
#include "systems/enemies/PathSearch.h"
#include "systems/enemies/WalkableRegions.h"
#include "world/World.h"

namespace kelvane::test {
namespace {

TEST(AttackRangeTest, SideOfThePlayerWithinTheRadius) {
    struct Row {
        glm::vec2 player;
        int side;
    };
    // The last row shows that the range is a circle: 160 along both axes is within 220 on each,
    // but about 226 away in a straight line, so the result is 0. Straight up counts as side 1 and
    // straight down as side 2, while a player on the very same point gives -1.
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

    // Gives the row in x and the column in y of the first match, or {-1, -1} if the mark isn't on
    // the map. Search passes the result on unchecked, so a map given to it needs both an 'S' and a
    // 'G'.
    Cell Find(char mark) const {
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const auto c = rows[static_cast<std::size_t>(r)].find(mark);
            if (c != std::string::npos) {
                return {r, static_cast<int>(c)};
            }
        }
        return {-1, -1};
    }

    // Takes the width from the first row, so there must be at least one row and the others must be
    // no shorter, or the lambda would index past their end.
    bool Search(PathSearch& search, std::deque<Cell>& path) const {
        return search.Find(
            static_cast<int>(rows.size()), static_cast<int>(rows[0].size()),
            [this](Cell c) { return rows[static_cast<std::size_t>(c.x)][c.y] == '#'; }, Find('S'),
            Find('G'), path);
    }
};

// The start cell isn't part of the path: from (1, 0) to (1, 2) the first entry is (1, 1).
TEST(PathSearchTest, ACorridorPathEndsWithTheGoalTwice) {
    const TextMap map{{".....", "S.G..", "....."}};
    PathSearch search;
    std::deque<Cell> path;
    ASSERT_TRUE(map.Search(search, path));
    EXPECT_EQ(path, (std::deque<Cell>{{1, 1}, {1, 2}, {1, 2}}));
}

// Checks the properties of a route instead of one exact route, so an equally good way round the
// wall would pass too. Row and column may both change by one in a step, which allows diagonals.
TEST(PathSearchTest, PathsGoRoundWallsAndPastTheirCorners) {
    const TextMap map{{"......", ".S.#G.", "...#..", "...#..", "......"}};
    PathSearch search;
    std::deque<Cell> path;
    ASSERT_TRUE(map.Search(search, path));
    EXPECT_EQ(path.back(), map.Find('G'));
    EXPECT_EQ(path[path.size() - 2], map.Find('G'));
    for (std::size_t i = 0; i < path.size(); ++i) {
        EXPECT_NE(map.rows[static_cast<std::size_t>(path[i].x)][path[i].y], '#') << i;
        // The path leaves out the start, so the first step is measured from 'S'.
        const Cell before = i == 0 ? map.Find('S') : path[i - 1];
        EXPECT_LE(std::abs(path[i].x - before.x), 1) << i;
        EXPECT_LE(std::abs(path[i].y - before.y), 1) << i;
    }
}

// All eight neighbours of the goal at (2, 3) are walls, so not even a diagonal step leads in.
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

// A path the enemy can walk: one step at a time, never into a blocked cell,
// ending with the goal twice.
::testing::AssertionResult IsWalkable(const std::deque<Cell>& path, Cell start, Cell goal,
                                      const PathSearch::Blocked& blocked) {
    // The size is checked first because size() - 2 is unsigned and would wrap round for a path of
    // fewer than two cells.
    if (path.size() < 2 || path.back() != goal || path[path.size() - 2] != goal) {
        return ::testing::AssertionFailure() << "does not end with the goal twice";
    }
    Cell before = start;
    // Stops before the last entry, which is the goal's second copy and was checked above.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        if (blocked(path[i]) || std::abs(path[i].x - before.x) > 1 ||
            std::abs(path[i].y - before.y) > 1) {
            return ::testing::AssertionFailure() << "cannot step to cell " << i;
        }
        before = path[i];
    }
    return ::testing::AssertionSuccess();
}

// The shipped maps: from every walkable cell, every other cell within eight
// rows and columns that walkable cells join it to gets a path.
TEST(PathSearchTest, EveryReachablePairOfTheShippedMapsGetsAPath) {
    // Limits the work: a start cell has at most 17 by 17 goals around it, itself included, instead
    // of the whole map.
    constexpr int kReach = 8;
    const std::filesystem::path here = std::filesystem::current_path();
    for (const char* scene : {"FORESTSTAGE", "DUNGEONSTAGE", "NEWCRYSTALMAP4", "FinalLava02"}) {
        World world;
        RegisterAllComponents(world.ecs);
        // The repository is the working directory only while the map loads. It is set back before
        // the assertion, because a failed ASSERT_TRUE leaves the function at once and later tests
        // would otherwise run in the wrong folder.
        std::filesystem::current_path(test::SourceFolder());
        const bool loaded = world.gameMap.LoadMapData(scene);
        std::filesystem::current_path(here);
        ASSERT_TRUE(loaded) << scene;
        WalkableRegions regions;
        // The callback decides which tiles count as walls. Breakable walls block like solid ones
        // here, since nothing breaks them during this test.
        regions.Refresh(world.gameMap, [&world](Entity tile) {
            const int type = EntityTypeOf(world.ecs, tile);
            return type == EntityType::Wall || type == EntityType::BreakableWall;
        });
        const PathSearch::Blocked blocked = [&regions](Cell c) { return regions.IsBlocked(c); };
        const GameMap& map = world.gameMap;
        PathSearch search;
        int pairs = 0;
        int failures = 0;
        for (int row = 0; row < map.height; ++row) {
            for (int column = 0; column < map.width; ++column) {
                const Cell start{row, column};
                // Cuts the window at the map's edges: from row 3 it runs from row 0 to row 11, or
                // to the last row if that comes sooner.
                for (int r = std::max(row - kReach, 0); r <= std::min(row + kReach, map.height - 1);
                     ++r) {
                    for (int c = std::max(column - kReach, 0);
                         c <= std::min(column + kReach, map.width - 1); ++c) {
                        const Cell goal{r, c};
                        // Skips the pairs for which no path is due: a cell to itself, which the
                        // search refuses, a start inside a wall, and goals that the regions rule
                        // out.
                        if (goal == start || blocked(start) || !regions.MayReach(start, goal)) {
                            continue;
                        }
                        ++pairs;
                        std::deque<Cell> path;
                        if (search.Find(map.height, map.width, blocked, start, goal, path)) {
                            ASSERT_TRUE(IsWalkable(path, start, goal, blocked)) << scene;
                        } else if (path != std::deque<Cell>{goal}) {
                            // A goal next door is left as the path even when
                            // the search fails, and walked on the next frame.
                            ++failures;
                        }
                    }
                }
            }
        }
        // Without this check a map that yields no pairs would pass, as it has no failures either.
        // The percentage below can't divide by zero: its message is built only when failures isn't
        // 0, and then pairs isn't 0.
        EXPECT_GT(pairs, 0) << scene;
        EXPECT_EQ(failures, 0) << scene << ": " << failures << " of " << pairs << " pairs ("
                               << 100.0 * failures / pairs << " %) find no path";
    }
}

// Runs the AI system in the shared engine and collects the force events it publishes. The list is
// static because the one subscription made for the suite outlives the single tests.
class AISystemTest : public SimulationTest {
protected:
    // Subscribes once for the suite. Doing so in SetUp would add a further handler for each test,
    // and one event would then be recorded several times.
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
    // The premise of this test: with a map loaded, the enemy could look for a path instead of
    // standing still.
    ASSERT_FALSE(GetEngine().world.gameMap.HasMap());
    const Entity player = MakeEntity(EntityType::Player, {1000.0f, 0.0f});
    GetEngine().world.ecs.SetPlayer(player);
    const Entity enemy = MakeEntity(EntityType::Enemy, {0.0f, 0.0f});
    Ecs().AddComponent(enemy, AIComponent{});
    Ecs().GetSystem<AISystem>()->Update();
    ASSERT_EQ(forces.size(), 1u);
    EXPECT_EQ(forces[0].force, glm::vec2(0, 0));
    EXPECT_TRUE(Get<AIComponent>(enemy).Path.empty());

    // At 200 units to the right the player comes within reach, the same offset for which
    // AttackRangeSide gives 2 in the table above.
    Get<TransformComponent>(player).Position = {200.0f, 0.0f};
    Ecs().GetSystem<AISystem>()->Update();
    EXPECT_EQ(Get<EntityComponent>(enemy).CurrentState, EntityState::AttackRight);
}

// A 5 by 5 map of 32-unit cells whose walls stand in the given cells.
GameMap::Contents MapWithWalls(const std::vector<std::pair<Cell, Entity>>& walls) {
    // Cells are numbered row by row, so row 2, column 3 becomes 3 + 2 * 5 = 13. Both lookups are
    // filled because they have to agree on where a wall stands.
    GameMap::Contents map;
    map.gridMin = {0.0f, 0.0f};
    map.gridMax = {160.0f, 160.0f};
    map.width = map.height = 5;
    map.tileX = map.tileY = 32.0f;
    map.loaded = true;
    for (const auto& [cell, wall] : walls) {
        map.cellToEntity[cell.y + cell.x * 5] = wall;
        map.entityToCell[wall] = cell.y + cell.x * 5;
    }
    return map;
}

// Rows count downwards while world y grows upwards, hence the subtraction from the top edge at
// 160. Cell (2, 3) has its centre at x = 3.5 * 32 = 112 and y = 160 - 2.5 * 32 = 80.
glm::vec2 CentreOf(Cell cell) {
    return {(static_cast<float>(cell.y) + 0.5f) * 32.0f,
            160.0f - (static_cast<float>(cell.x) + 0.5f) * 32.0f};
}

// The player walled in: every frame the enemy stands still without a path.
// Breaking a wall, or a new map with the walls elsewhere, opens the way on
// the next frame.
TEST_F(AISystemTest, AWalledInPlayerIsSoughtAgainOnceAWayOpens) {
    const Cell goal{2, 3};
    std::vector<std::pair<Cell, Entity>> ring;
    // Builds the ring row by row without the centre, an order the test relies on later: index 0 is
    // (1, 2) and index 3 is (2, 2).
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            if (dr != 0 || dc != 0) {
                const Cell cell{goal.x + dr, goal.y + dc};
                ring.emplace_back(cell, MakeEntity(EntityType::Wall, CentreOf(cell)));
            }
        }
    }
    GameMap& gameMap = GetEngine().world.gameMap;
    // The engine is shared with other tests, so its map is kept here and put back at the end. The
    // checks in between are EXPECTs, which don't leave the function when they fail.
    const GameMap::Contents before = gameMap.Keep();
    gameMap.PutBack(MapWithWalls(ring));
    const Entity player = MakeEntity(EntityType::Player, CentreOf(goal));
    Ecs().SetPlayer(player);
    const Entity enemy = MakeEntity(EntityType::Enemy, CentreOf({2, 0}));
    AIComponent near;
    // The enemy starts 96 units from the player, far beyond a detection of 10, so it has to look
    // for a way instead of attacking.
    near.Detection = 10.0f;
    Ecs().AddComponent(enemy, near);
    AISystem& ai = *Ecs().GetSystem<AISystem>();

    // The second frame checks that the enemy still stands still once a search has already failed
    // on the same walls.
    for (int frame = 0; frame < 2; ++frame) {
        ai.Update();
        EXPECT_TRUE(Get<AIComponent>(enemy).Path.empty());
        EXPECT_EQ(forces.back().force, glm::vec2(0, 0));
    }
    // The same walls moved by a new map into the first column.
    std::vector<std::pair<Cell, Entity>> moved(ring.begin(), ring.begin() + 3);
    // Reuses three of the wall entities in rows 0 to 2 of column 0. That covers (2, 0), where the
    // enemy stood, so it is moved to (4, 1) below.
    for (int row = 0; row < 3; ++row) {
        moved[static_cast<std::size_t>(row)].first = {row, 0};
    }
    gameMap.PutBack(MapWithWalls(moved));
    Get<TransformComponent>(enemy).Position = CentreOf({4, 1});
    ai.Update();
    EXPECT_FALSE(Get<AIComponent>(enemy).Path.empty());

    // Removes the path found on the open map, so that an empty path after the update can only mean
    // that no new one was found.
    Get<AIComponent>(enemy).Path.clear();
    gameMap.PutBack(MapWithWalls(ring));
    ai.Update();
    EXPECT_TRUE(Get<AIComponent>(enemy).Path.empty());
    // Only the entity is destroyed and no new map is put in place, so the enemy has to notice the
    // opening from the missing wall alone.
    Ecs().DestroyEntity(ring[3].second);  // the wall left of the player
    ai.Update();
    EXPECT_FALSE(Get<AIComponent>(enemy).Path.empty());
    EXPECT_NE(forces.back().force, glm::vec2(0, 0));
    gameMap.PutBack(before);
}

}  // namespace
}  // namespace kelvane::test
