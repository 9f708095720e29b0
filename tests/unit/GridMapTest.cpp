/*
 * Checks the two ways the world is divided into cells: the editor's tile grid, which walls and
 * floors snap to, and the map that a level brings with it. The geometry test needs no engine and
 * works out corners, lines and centres from a shape. The other tests share one headless engine and
 * begin by changing to a scene without a map. From there they paint entities, change scenes, or
 * save and load grid data. Tiles are numbered from 0 at the top left, row by row, and y grows
 * upwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HeadlessEngineTest.h"
#include "ecs/components/Components.h"
#include "world/BoundingBoxOps.h"
#include "world/EntityDestruction.h"
#include "world/EntityFactory.h"
#include "world/GridGeometry.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;

TEST(GridGeometryTest, CornersLinesAndCentres) {
    // Eleven tiles of 32 units make 352, so a grid centred on the origin reaches 176 to each side.
    const GridShape eleven{11, 11, {0.0f, 0.0f}, 32.0f, 32.0f};
    const GridCorners corners = CornersOf(eleven);
    EXPECT_EQ(corners.topLeft, glm::vec2(-176, 176));
    EXPECT_EQ(corners.bottomRight, glm::vec2(176, -176));
    const auto columns = ColumnLinesOf(eleven, corners);
    ASSERT_EQ(columns.size(), 11u);
    // The left border is not among the lines. The first one lies a tile further in, at -176 + 32 =
    // -144, and the last one is the right border.
    EXPECT_EQ(columns.front().Start.x, -144.0f);
    EXPECT_EQ(columns.back().Start.x, 176.0f);
    const auto rows = RowLinesOf(eleven, corners);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows.front().Start.y, 144.0f);
    const auto centres = TileCentresOf(eleven, corners);
    ASSERT_EQ(centres.size(), 121u);
    // A centre lies half a tile in from the corner: -176 + 16 = -160. Index 10 ends the first row,
    // and index 11 starts the next one 32 units lower.
    EXPECT_EQ(centres[0], glm::vec2(-160, 160));
    EXPECT_EQ(centres[10], glm::vec2(160, 160));
    EXPECT_EQ(centres[11], glm::vec2(-160, 128));

    const GridShape ten{10, 10, {0.0f, 0.0f}, 32.0f, 32.0f};
    EXPECT_EQ(CornersOf(ten).topLeft, glm::vec2(-160, 160));
    // With an even number of tiles the origin falls on a line instead of a centre: the corner is
    // at -160 and the first centre at -160 + 16 = -144.
    EXPECT_EQ(TileCentresOf(ten, CornersOf(ten))[0], glm::vec2(-144, 144));

    // An empty grid still gets corners, but no lines or centres, so code that loops over them has
    // nothing to visit.
    const GridShape none{0, 4, {0.0f, 0.0f}, 32.0f, 32.0f};
    EXPECT_EQ(CornersOf(none).topLeft.x, -16.0f) << "no columns still spans one tile";
    EXPECT_TRUE(ColumnLinesOf(none, CornersOf(none)).empty());
    EXPECT_TRUE(TileCentresOf(none, CornersOf(none)).empty());
}

class GridMapTest : public HeadlessEngineTest {
protected:
    static void SetUpTestSuite() { StartEngine("grid"); }

    void SetUp() override { GetEngine().sceneManager.ChangeScene("Unmapped"); }

    // Creates an entity and tries to snap it to the tile under the given point. The collider is
    // added first so that the snap can size its box too. A refused snap still returns a living
    // entity, just one that has not moved.
    static Entity Painted(int type, glm::vec2 at) {
        const Entity entity = CreateGameEntity(GetEngine().world, type);
        GetEngine().world.ecs.AddComponent(entity, ColliderComponent{});
        GetEngine().world.tileGrid.SnapToTile(entity, at);
        return entity;
    }

    static glm::vec2 PositionOf(Entity entity) {
        return GetEngine().world.ecs.GetComponent<TransformComponent>(entity).Position;
    }
};

TEST_F(GridMapTest, PaintedWallsAndFloorsSnapToFreeTiles) {
    TileGrid& grid = GetEngine().world.tileGrid;
    // The first tile covers -176 to -144 across, so a point at -170 lands in tile 0 and the wall
    // moves to its centre at -160.
    const Entity wall = Painted(EntityType::Wall, {-170.0f, 170.0f});
    EXPECT_EQ(PositionOf(wall), glm::vec2(-160, 160));
    EXPECT_EQ(GetEngine().world.ecs.GetComponent<TransformComponent>(wall).Scale,
              glm::vec2(32, 32));
    EXPECT_EQ(GetEngine().world.ecs.GetComponent<ColliderComponent>(wall).Box.BBScale,
              glm::vec2(32, 32));
    EXPECT_EQ(grid.TileTable().at(wall), 0);

    // Refused entities stay where the factory made them, at the origin.
    const Entity second = Painted(EntityType::Wall, {-165.0f, 165.0f});
    EXPECT_EQ(PositionOf(second), glm::vec2(0, 0)) << "a taken tile leaves it where it is";

    // This point lies exactly on the outer border. Dividing by the tile size would give column 11,
    // one past the end, so the border has to count as part of the last tile.
    const Entity edge = Painted(EntityType::Floor, {176.0f, -176.0f});
    EXPECT_EQ(PositionOf(edge), glm::vec2(160, -160)) << "the bottom-right edge is the last tile";

    for (const int type : {EntityType::BreakableWall, EntityType::Object}) {
        const Entity other = Painted(type, {0.0f, 0.0f});
        EXPECT_EQ(PositionOf(other), glm::vec2(0, 0));
    }
    const Entity outside = Painted(EntityType::Wall, {500.0f, 0.0f});
    EXPECT_EQ(PositionOf(outside), glm::vec2(0, 0));
    EXPECT_EQ(grid.TileTable().count(outside), 0u);

    // (-140 + 176) / 32 is 1.125, which is column 1 of the first row.
    grid.SnapToTile(wall, {-140.0f, 170.0f});
    EXPECT_EQ(grid.TileTable().at(wall), 1) << "moving frees the old tile";
    EXPECT_FALSE(grid.Tiles()[0].occupied);

    // Destroying an entity has to free its tile as well, or nothing could be painted there again.
    DestroyGameEntity(GetEngine().world, wall);
    EXPECT_FALSE(grid.Tiles()[1].occupied);
    grid.ResizeGrid(4, 4, 32.0f, 32.0f);
    EXPECT_TRUE(grid.TileTable().empty());
    EXPECT_TRUE(GetEngine().world.ecs.IsAlive(edge))
        << "resizing forgets walls, it does not delete them";
}

TEST_F(GridMapTest, TheLevelsMapAnswersCellsAndTheirEntities) {
    GetEngine().sceneManager.ChangeScene("Mapped");
    const GameMap& map = GetEngine().world.gameMap;
    ASSERT_TRUE(map.HasMap());
    const Entity player = GetEngine().world.ecs.GetPlayer();
    const auto cell = map.CellOfEntity(player);
    ASSERT_TRUE(cell.has_value());
    EXPECT_EQ(cell->row, 2);
    EXPECT_EQ(cell->column, 1);
    const Entity wall = map.EntityAtCell(2, 1);
    EXPECT_NE(wall, kNoEntity);
    EXPECT_EQ(GetEngine().world.entityTypes.at(wall), EntityType::Wall);
    EXPECT_EQ(map.EntityAtCell(5, 5), kNoEntity);
    EXPECT_EQ(map.breakableWalls.size(), 1u);

    // A reference into the component, so the loop below moves the player by plain assignment.
    auto& position = GetEngine().world.ecs.GetComponent<TransformComponent>(player).Position;
    // The points lie left of, above, right of and below the map, so each one fails on a different
    // side.
    for (const glm::vec2 outside :
         {glm::vec2(-10, -70), glm::vec2(40, 10), glm::vec2(330, -70), glm::vec2(40, -330)}) {
        position = outside;
        EXPECT_FALSE(map.CellOfEntity(player).has_value()) << outside.x << ", " << outside.y;
    }

    DestroyGameEntity(GetEngine().world, wall);
    EXPECT_EQ(map.EntityAtCell(2, 1), kNoEntity) << "a destroyed wall leaves its cell empty";
}

TEST_F(GridMapTest, ASceneChangeForgetsTheMap) {
    Engine& engine = GetEngine();
    engine.sceneManager.ChangeScene("Mapped");
    // Made-up values, set so that the checks below can tell a real reset from fields that were
    // never touched.
    engine.world.gameMap.brokenWalls = 3;
    engine.world.gameMap.collapsing = true;
    engine.sceneManager.ChangeScene("Unmapped");
    EXPECT_FALSE(engine.world.gameMap.HasMap());
    EXPECT_EQ(engine.world.gameMap.brokenWalls, 0u);
    EXPECT_FALSE(engine.world.gameMap.collapsing);
    EXPECT_TRUE(engine.world.gameMap.breakableWalls.empty());
    EXPECT_EQ(engine.world.gameMap.EntityAtCell(2, 1), kNoEntity);

    // The previous map's tile size and corners are still there; a position it
    // covered must not be given one of its cells.
    const Entity body = CreateGameEntity(engine.world, EntityType::Enemy);
    engine.world.ecs.GetComponent<TransformComponent>(body).Position = {40.0f, -70.0f};
    EXPECT_FALSE(engine.world.gameMap.CellOfEntity(body).has_value());
}

TEST_F(GridMapTest, SnappingReplacesTheColliderBoxAtOnce) {
    const Entity wall = CreateGameEntity(GetEngine().world, EntityType::Wall);
    ColliderComponent collider;
    SetUpSquare(collider.Box, {0.0f, 0.0f});
    GetEngine().world.ecs.AddComponent(wall, collider);
    GetEngine().world.tileGrid.SnapToTile(wall, {10.0f, 10.0f});
    // Stops here if the snap was refused, since the box checks below would then say nothing about
    // snapping.
    ASSERT_EQ(GetEngine().world.tileGrid.TileTable().count(wall), 1u);
    const BoundingBox& box = GetEngine().world.ecs.GetComponent<ColliderComponent>(wall).Box;
    EXPECT_EQ(box.Max_Position - box.Min_Position, glm::vec2(32, 32));
    // The corners are stored apart from the minimum and maximum, so both have to follow the new
    // size. Corners 0 and 2 lie diagonally opposite.
    EXPECT_EQ(box.Corners[2].Position - box.Corners[0].Position, glm::vec2(32, 32));
}

TEST_F(GridMapTest, GridDataIsSavedAndLoadedBack) {
    const fs::path root = fs::temp_directory_path() / "kelvane-grid-test";
    // Clears what an earlier run may have left behind.
    fs::remove_all(root);
    fs::create_directories(root / "GridData");
    const fs::path home = fs::current_path();
    // Grid files are found relative to the working directory, so the test moves into a scratch
    // folder that has its own GridData.
    platform::ChangeWorkingDirectory(root);

    TileGrid& grid = GetEngine().world.tileGrid;
    grid.ResizeGrid(3, 2, 64.0f, 64.0f);
    // Three by two tiles of 64 reach from -96 to 96 across and from 64 down to -64. The wall falls
    // into tile 0 and the floor into column 2 of row 1, which is tile 1 * 3 + 2 = 5.
    Painted(EntityType::Wall, {-90.0f, 60.0f});
    Painted(EntityType::Floor, {90.0f, -60.0f});
    ASSERT_TRUE(grid.SaveGridData("Room"));
    // A name that leads out of the folder is refused.
    EXPECT_FALSE(grid.SaveGridData("../Room"));

    // A different shape and an empty table, so what is checked after loading must have come from
    // the file.
    grid.ResizeGrid(11, 11, 32.0f, 32.0f);
    grid.LoadGridData("Room");
    EXPECT_EQ(grid.Shape().columns, 3);
    EXPECT_EQ(grid.Shape().tileWidth, 64.0f);
    ASSERT_EQ(grid.TileTable().size(), 2u);
    EXPECT_TRUE(grid.Tiles()[0].occupied);
    EXPECT_TRUE(grid.Tiles()[5].occupied);
    // The centre of tile 5: -96 + 2.5 * 64 = 64 across and 64 - 1.5 * 64 = -32 down.
    EXPECT_EQ(PositionOf(grid.Tiles()[5].entity), glm::vec2(64, -32));

    // The working directory belongs to the whole process, so it goes back before the folder is
    // removed. Windows would not delete a folder that is still in use as the current one.
    platform::ChangeWorkingDirectory(home);
    fs::remove_all(root);
}

TEST_F(GridMapTest, AUIEntityPlacedByGridDataLeavesTheUIListWhenTheGridIsLoadedAgain) {
    const fs::path root = fs::temp_directory_path() / "kelvane-grid-ui-test";
    fs::remove_all(root);
    fs::create_directories(root / "GridData");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(root / "GridData" / "Labels.xml") << R"(<?xml version="1.0"?>
<Labels>
  <MapCenter CenterPoint="0 0"/>
  <MapSize Width="3" Height="2"/>
  <TileXY TileX="64" TileY="64"/>
  <Entities TotalCount="2"/>
  <Entity0>
    <EntityIndexOnGrid Index="0"/>
    <EntityType><Type Value="Font"/></EntityType>
  </Entity0>
  <Entity1>
    <EntityIndexOnGrid Index="5"/>
    <EntityType><Type Value="Floor"/></EntityType>
  </Entity1>
</Labels>
)";
    const fs::path home = fs::current_path();
    platform::ChangeWorkingDirectory(root);

    World& world = GetEngine().world;
    // The second load removes the entities of the first. An id left behind in either list would
    // then name a dead entity.
    for (int load = 0; load < 2; ++load) {
        world.tileGrid.LoadGridData("Labels");
        for (const auto* list : {&world.gameEntities, &world.uiEntities}) {
            for (const Entity entity : *list) {
                EXPECT_TRUE(IsListedAlive(world, entity))
                    << "load " << load << ", entity " << entity;
            }
        }
        // The label takes a tile just like the floor, and the second load must give two entries
        // again, not four.
        EXPECT_EQ(world.tileGrid.TileTable().size(), 2u);
    }

    platform::ChangeWorkingDirectory(home);
    fs::remove_all(root);
}

}  // namespace
}  // namespace kelvane
