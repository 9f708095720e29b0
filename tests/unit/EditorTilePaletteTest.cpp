/*
 * Tests painting and erasing tiles, from choosing a cell in the palette to undoing a stroke over a
 * loaded map. The first tests use the palette or the prefab lookup alone, with no engine. The
 * fixtures then build on each other: one lays out a grid and chooses a cell, the next puts a map
 * with one floor in the world and fits the grid to it. Painting, erasing, undo and loading must
 * all keep the grid's tile table in step with the entities that are alive, and most checks compare
 * these two.
 */
#include <gtest/gtest.h>

#include "EditorEngineFixture.h"
#include "core/CameraControl.h"
#include "editor/SettingsActions.h"
#include "editor/TilePalette.h"
#include "editor/ViewportMove.h"
#include "world/EntityFactory.h"

using namespace kelvane;

namespace {

TEST(TilePalette, ANewSizeRebuildsTheGridAndStartsAgainFromTheFirstCell) {
    TilePalette palette;
    palette.FitGrid();
    palette.Choose(1, 2);
    ASSERT_EQ(palette.selectedColumn, 2);
    // Setting the field alone changes nothing in the grid; FitGrid compares and rebuilds. The grid
    // is indexed by row and then column, so the 3 rows stay and each now has 4 cells, while the
    // earlier choice of column 2 is dropped.
    palette.columns = 4;
    palette.FitGrid();
    EXPECT_EQ(palette.grid.size(), 3u);
    EXPECT_EQ(palette.grid[0].size(), 4u);
    EXPECT_EQ(palette.selectedRow, 0);
    EXPECT_EQ(palette.selectedColumn, 0);
    EXPECT_EQ(palette.highlightedRow, TilePalette::kNoCell);

    // Sizes outside the range are brought to its nearest end: 0 rows are built as 1, and 41
    // columns as 40.
    palette.rows = 0;
    palette.columns = 41;
    palette.FitGrid();
    EXPECT_EQ(palette.builtRows, 1);
    EXPECT_EQ(palette.builtColumns, 40);
}

TEST(TilePalette, RowsArePaintedMirroredAndNoSheetPaintsTheWholeTexture) {
    TilePalette palette;
    palette.FitGrid();
    // The highlight keeps the row as clicked, and the painted row is counted from the other end.
    // With 3 rows, clicking row 2 selects row 3 - 1 - 2 = 0; the column is not mirrored.
    palette.Choose(2, 1);
    EXPECT_EQ(palette.highlightedRow, 2);
    EXPECT_EQ(palette.selectedRow, 0);
    EXPECT_EQ(palette.selectedColumn, 1);
    const UVFrame cell = palette.SelectedCell();
    EXPECT_EQ(cell.uvMin, palette.grid[0][1].uvMin);
    EXPECT_EQ(cell.uvMax, palette.grid[0][1].uvMax);

    palette.Clear();
    // With no grid there is no cell to look up, so the frame spans the full texture, from (0, 0)
    // to (1, 1).
    const UVFrame whole = palette.SelectedCell();
    EXPECT_EQ(whole.uvMin, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(whole.uvMax, glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(whole.duration, 0.5f);
}

TEST(TilePalette, EachTileTypePaintsItsOwnPrefab) {
    EXPECT_EQ(TilePrefabOf("Wall"), "Assets\\Prefabs\\WallPrefab.xml");
    EXPECT_EQ(TilePrefabOf("BreakableWall"), "Assets\\Prefabs\\BreakableWallPrefab.xml");
    EXPECT_EQ(TilePrefabOf("Floor"), "Assets\\Prefabs\\FloorPrefab.xml");
    EXPECT_EQ(TilePrefabOf("Object"), "Assets\\Prefabs\\ObjectPrefab.xml");
    // A name that is no tile type gives an empty path and not an error.
    EXPECT_EQ(TilePrefabOf("Enemy"), "");
    EXPECT_EQ(TilePrefabOf(""), "");
}

// The scenes fixture has the Wall prefab; a 4 by 4 grid of 32-unit tiles.
class EditorTilePaletteTest : public test::EditorEngineTest {
public:
    // The base SetUp comes first because world() needs its engine. The choice at the end is
    // clicked row 0 of 2, which mirrors to row 1, so the tests below expect grid[1][1].
    void SetUp() override {
        EditorEngineTest::SetUp();
        world().tileGrid.ConfigureGrid(4, 4, {0.0f, 0.0f}, 32.0f, 32.0f);
        palette.tileType = "Wall";
        palette.sheet = "Assets\\Textures\\walls.png";
        palette.rows = 2;
        palette.columns = 2;
        palette.FitGrid();
        palette.Choose(0, 1);
    }

    TilePalette palette;
};

TEST_F(EditorTilePaletteTest, PaintedWallsSnapToTilesAndComeBackFromSavedGridData) {
    const glm::vec2 centre = world().tileGrid.Tiles()[5].centre;
    // The offset stays within half a tile, 16 units, of the centre, so the click is still in tile
    // 5 and the wall must land on the centre and not where the click was.
    const Entity wall = PaintTile(world(), palette, centre + glm::vec2{5.0f, -6.0f});
    ASSERT_NE(wall, kNoEntity);
    EXPECT_EQ(world().ecs.GetComponent<TransformComponent>(wall).Position, centre);
    EXPECT_EQ(world().ecs.GetComponent<TextureComponent>(wall).TexturePath, palette.sheet);
    const auto& render = world().ecs.GetComponent<RenderComponent>(wall);
    EXPECT_EQ(render.Point1, palette.grid[1][1].uvMin);
    EXPECT_EQ(render.Point2, palette.grid[1][1].uvMax);
    EXPECT_EQ(world().tileGrid.TileTable().at(wall), 5);

    // Painting over a taken tile replaces it: no hidden wall stays below.
    // Nothing but a tile type paints.
    const Entity second = PaintTile(world(), palette, centre);
    EXPECT_FALSE(world().ecs.IsAlive(wall));
    EXPECT_EQ(world().tileGrid.TileTable().at(second), 5);
    // The refused paint must leave the tile as it was: the second wall is still there and is the
    // one saved below.
    palette.tileType = "Enemy";
    EXPECT_EQ(PaintTile(world(), palette, centre), kNoEntity);

    std::vector<std::string> names;
    ASSERT_TRUE(SaveGridAs(world(), "Painted", names));
    ASSERT_TRUE(LoadGridNamed(world(), "Painted", names));
    // One entry means that the load replaced the painted tile and did not add to it. The loaded
    // wall is taken from the table, because it need not have the id of the one saved.
    ASSERT_EQ(world().tileGrid.TileTable().size(), 1u);
    const Entity loaded = world().tileGrid.TileTable().begin()->first;
    EXPECT_EQ(world().ecs.GetComponent<TransformComponent>(loaded).Position, centre);
    EXPECT_EQ(world().ecs.GetComponent<TextureComponent>(loaded).TexturePath,
              "Assets\\Textures\\walls.png");
}

TEST_F(EditorTilePaletteTest, ErasingFreesTheTileButNeverTakesTheCamera) {
    const glm::vec2 centre = world().tileGrid.Tiles()[0].centre;
    const Entity wall = PaintTile(world(), palette, centre);
    ASSERT_NE(wall, kNoEntity);
    // The last argument is the entity that erasing must leave alone. A successful erase has to
    // clear three records: the entity, its entry in the tile table and the tile's occupied flag.
    ASSERT_TRUE(EraseTileAt(world(), centre, FindCameraEntity(GetEngine())));
    EXPECT_FALSE(world().ecs.IsAlive(wall));
    EXPECT_TRUE(world().tileGrid.TileTable().empty());
    EXPECT_FALSE(world().tileGrid.Tiles()[0].occupied);

    const Entity camera = FindCameraEntity(GetEngine());
    const glm::vec2 at = world().ecs.GetComponent<TransformComponent>(camera).Position;
    const std::size_t listed = world().gameEntities.size();
    // Erasing exactly where the camera stands finds nothing it may take, so it returns false and
    // the entity list keeps its length.
    EXPECT_FALSE(EraseTileAt(world(), at, camera));
    EXPECT_TRUE(world().ecs.IsAlive(camera));
    EXPECT_EQ(world().gameEntities.size(), listed);
}

TEST_F(EditorTilePaletteTest, PaintingAndErasingAreUndoneAndRedone) {
    const glm::vec2 centre = world().tileGrid.Tiles()[3].centre;
    // The list names the entities that the edit will change, so their state can be kept
    // beforehand. Painting on an empty tile touches none that exist; the erase below has to name
    // the wall.
    commands_->RecordEdit({}, [&] { PaintTile(world(), palette, centre); });
    // A new entity is added at the end of the list, so the last one is the wall just painted.
    const Entity wall = world().gameEntities.back();
    commands_->RecordEdit({wall}, [&] { EraseTileAt(world(), centre, kNoEntity); });
    EXPECT_FALSE(world().ecs.IsAlive(wall));
    // The first undo takes back the erase and the second the paint. The wall returns under its old
    // id each time, which is why the same variable can be looked up after the undo and after the
    // redo.
    commands_->Undo();
    EXPECT_EQ(world().tileGrid.TileTable().at(wall), 3);
    commands_->Undo();
    EXPECT_FALSE(world().ecs.IsAlive(wall));
    EXPECT_TRUE(world().tileGrid.TileTable().empty());
    commands_->Redo();
    EXPECT_EQ(world().tileGrid.TileTable().at(wall), 3);
}

// A map of 4 by 2 cells of 32 units whose top-left corner is (-64, 32),
// with a floor standing in cell 5 (row 1, column 1), as a level loads it.
class MappedPaletteTest : public EditorTilePaletteTest {
public:
    // The map has to be in the world before FitGridToMap reads it, and show is set before the fit
    // so that a test can see it survive. The fit replaces the 4 by 4 grid from the base fixture.
    void SetUp() override {
        EditorTilePaletteTest::SetUp();
        floor = CreateGameEntity(world(), EntityType::Floor);
        world().ecs.GetComponent<TransformComponent>(floor).Position = cellCentre;
        GameMap::Contents map;
        map.gridMin = {-64.0f, -32.0f};
        map.gridMax = {64.0f, 32.0f};
        map.width = 4;
        map.height = 2;
        map.tileX = 32.0f;
        map.tileY = 32.0f;
        map.loaded = true;
        // The two tables are inverses of each other and have to name the same pair.
        map.entityToCell = {{floor, 5}};
        map.cellToEntity = {{5, floor}};
        world().gameMap.PutBack(map);
        world().tileGrid.show = true;
        FitGridToMap(world().tileGrid, world().gameMap);
    }

    // Cell 5 in rows of 4 is row 1, column 1. Its centre is x = -64 + 1.5 * 32 = -16 and y = 32 -
    // 1.5 * 32 = -16, as rows run downwards from the top.
    const glm::vec2 cellCentre{-16.0f, -16.0f};
    Entity floor = kNoEntity;
};

TEST_F(MappedPaletteTest, TheGridLiesOverTheMapCellsAndStaysShown) {
    const TileGrid& grid = world().tileGrid;
    EXPECT_TRUE(grid.show);
    EXPECT_EQ(grid.Shape().columns, 4);
    EXPECT_EQ(grid.Shape().rows, 2);
    EXPECT_EQ(grid.Corners().topLeft, glm::vec2(-64, 32));
    EXPECT_EQ(grid.Corners().bottomRight, glm::vec2(64, -32));
    EXPECT_EQ(grid.Tiles()[5].centre, cellCentre);
    const auto cells = CellsOf(grid);
    ASSERT_TRUE(cells);
    // From the corner (-64, 32) the point is 61 units right and 62 down. Both divided by 32 give 1
    // when rounded down, so it lies in cell 5.
    EXPECT_EQ(CellCentreAt({-3.0f, -30.0f}, *cells), cellCentre);
}

TEST_F(MappedPaletteTest, PaintingOverAMapCellReplacesItsTileInOneUndoStep) {
    EXPECT_EQ(TileOccupantAt(world(), cellCentre + glm::vec2{10, 10}), floor);
    // A stroke finds what it replaces as it goes.
    UndoHistory& history = commands_->history;
    history.Begin(world(), {});
    // This must come before the paint: the floor's state has to be recorded while it is still
    // alive, or undo would have nothing to bring back.
    history.Include(world(), {TileOccupantAt(world(), cellCentre)});
    const Entity wall = PaintTile(world(), palette, cellCentre + glm::vec2{3, 3});
    // One cell to the right is row 1, column 2, so 1 * 4 + 2 = 6. That cell is empty and needs no
    // Include.
    const Entity beside = PaintTile(world(), palette, cellCentre + glm::vec2{32, 0});
    history.End(world());

    EXPECT_FALSE(world().ecs.IsAlive(floor));
    EXPECT_EQ(world().ecs.GetComponent<TransformComponent>(wall).Position, cellCentre);
    EXPECT_EQ(TileOccupantAt(world(), cellCentre), wall);
    EXPECT_EQ(world().tileGrid.TileTable().at(beside), 6);
    commands_->Undo();
    EXPECT_TRUE(world().ecs.IsAlive(floor));
    EXPECT_FALSE(world().ecs.IsAlive(wall));
    EXPECT_FALSE(world().ecs.IsAlive(beside));
    EXPECT_EQ(world().ecs.GetComponent<TransformComponent>(floor).Position, cellCentre);
    EXPECT_FALSE(commands_->CanUndo()) << "the whole stroke was one step";
}

}  // namespace
