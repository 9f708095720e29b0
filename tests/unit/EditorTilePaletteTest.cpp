/*
 * Checks the tile palette on its own and together with the world. The palette cuts a sheet into
 * rows and columns of cells, keeps the chosen cell, and maps a tile type to a prefab; PaintTile
 * then turns these into an entity snapped to the tile under a point, and EraseTileAt takes it away
 * again. The tests on the engine fixture follow painted walls through saving, loading, undo and
 * redo, where the tile table and the entities have to stay in step.
 */
#include <gtest/gtest.h>

#include "EditorEngineFixture.h"
#include "core/CameraControl.h"
#include "editor/SettingsActions.h"
#include "editor/TilePalette.h"
#include "world/EntityFactory.h"

using namespace kelvane;

namespace {

TEST(TilePalette, ANewSizeRebuildsTheGridAndStartsAgainFromTheFirstCell) {
    TilePalette palette;
    palette.FitGrid();
    palette.Choose(1, 2);
    ASSERT_EQ(palette.selectedColumn, 2);
    palette.columns = 4;
    // A new row or column count has no effect on the cells until FitGrid runs. Since the size
    // changed, it also drops the choice made above and the highlight.
    palette.FitGrid();
    EXPECT_EQ(palette.grid.size(), 3u);
    EXPECT_EQ(palette.grid[0].size(), 4u);
    EXPECT_EQ(palette.selectedRow, 0);
    EXPECT_EQ(palette.selectedColumn, 0);
    EXPECT_EQ(palette.highlightedRow, TilePalette::kNoCell);

    // Sizes out of range are pulled to the nearest limit: 0 rows become 1, and 41 columns become
    // 40.
    palette.rows = 0;
    palette.columns = 41;
    palette.FitGrid();
    EXPECT_EQ(palette.builtRows, 1);
    EXPECT_EQ(palette.builtColumns, 40);
}

TEST(TilePalette, RowsArePaintedMirroredAndNoSheetPaintsTheWholeTexture) {
    TilePalette palette;
    palette.FitGrid();
    // The highlight keeps the row as given, but the painted row is counted from the other end:
    // with three rows, row 2 gives 3 - 1 - 2 = 0. Columns are not mirrored.
    palette.Choose(2, 1);
    EXPECT_EQ(palette.highlightedRow, 2);
    EXPECT_EQ(palette.selectedRow, 0);
    EXPECT_EQ(palette.selectedColumn, 1);
    const UVFrame cell = palette.SelectedCell();
    EXPECT_EQ(cell.uvMin, palette.grid[0][1].uvMin);
    EXPECT_EQ(cell.uvMax, palette.grid[0][1].uvMax);

    // With no cells left, the selected cell falls back to the full range from (0, 0) to (1, 1).
    palette.Clear();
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
    // Types without a prefab give an empty path, and PaintTile creates nothing for them.
    EXPECT_EQ(TilePrefabOf("Enemy"), "");
    EXPECT_EQ(TilePrefabOf(""), "");
}

// The scenes fixture has the Wall prefab; a 4 by 4 grid of 32-unit tiles.
class EditorTilePaletteTest : public test::EditorEngineTest {
public:
    void SetUp() override {
        EditorEngineTest::SetUp();
        world().tileGrid.ConfigureGrid(4, 4, {0.0f, 0.0f}, 32.0f, 32.0f);
        palette.tileType = "Wall";
        palette.sheet = "Assets\\Textures\\walls.png";
        palette.rows = 2;
        palette.columns = 2;
        palette.FitGrid();
        // Chosen after FitGrid, which would reset it. With two rows, row 0 is mirrored to 2 - 1 -
        // 0 = 1, so the tests expect the cell grid[1][1].
        palette.Choose(0, 1);
    }

    TilePalette palette;
};

TEST_F(EditorTilePaletteTest, PaintedWallsSnapToTilesAndComeBackFromSavedGridData) {
    const glm::vec2 centre = world().tileGrid.Tiles()[5].centre;
    // The offset stays within half a tile, 16 units, so the point still belongs to tile 5 and the
    // wall has to end up on its centre.
    const Entity wall = PaintTile(world(), palette, centre + glm::vec2{5.0f, -6.0f});
    ASSERT_NE(wall, kNoEntity);
    EXPECT_EQ(world().ecs.GetComponent<TransformComponent>(wall).Position, centre);
    EXPECT_EQ(world().ecs.GetComponent<TextureComponent>(wall).TexturePath, palette.sheet);
    const auto& render = world().ecs.GetComponent<RenderComponent>(wall);
    EXPECT_EQ(render.Point1, palette.grid[1][1].uvMin);
    EXPECT_EQ(render.Point2, palette.grid[1][1].uvMax);
    EXPECT_EQ(world().tileGrid.TileTable().at(wall), 5);

    // A taken tile is not painted over; nothing but a tile type paints.
    const Entity second = PaintTile(world(), palette, centre);
    // What matters is that the second paint gets no entry in the tile table; the first wall keeps
    // tile 5.
    EXPECT_EQ(world().tileGrid.TileTable().count(second), 0u);
    palette.tileType = "Enemy";
    EXPECT_EQ(PaintTile(world(), palette, centre), kNoEntity);

    std::vector<std::string> names;
    ASSERT_TRUE(SaveGridAs(world(), "Painted", names));
    ASSERT_TRUE(LoadGridNamed(world(), "Painted", names));
    ASSERT_EQ(world().tileGrid.TileTable().size(), 1u);
    // Loading builds new entities, so the wall is taken from the table and not by its old id.
    const Entity loaded = world().tileGrid.TileTable().begin()->first;
    EXPECT_EQ(world().ecs.GetComponent<TransformComponent>(loaded).Position, centre);
    EXPECT_EQ(world().ecs.GetComponent<TextureComponent>(loaded).TexturePath,
              "Assets\\Textures\\walls.png");
}

TEST_F(EditorTilePaletteTest, ErasingFreesTheTileButNeverTakesTheCamera) {
    const glm::vec2 centre = world().tileGrid.Tiles()[0].centre;
    const Entity wall = PaintTile(world(), palette, centre);
    ASSERT_NE(wall, kNoEntity);
    ASSERT_TRUE(EraseTileAt(world(), centre, FindCameraEntity(GetEngine())));
    EXPECT_FALSE(world().ecs.IsAlive(wall));
    EXPECT_TRUE(world().tileGrid.TileTable().empty());
    // A tile's use is noted in two places, the tile table and the tile's own flag. Erasing has to
    // clear both, or the tile could not be painted again.
    EXPECT_FALSE(world().tileGrid.Tiles()[0].occupied);

    const Entity camera = FindCameraEntity(GetEngine());
    // Aims at the camera's own position, where it would be the one to go if it were not passed in
    // as the entity to spare.
    const glm::vec2 at = world().ecs.GetComponent<TransformComponent>(camera).Position;
    const std::size_t listed = world().gameEntities.size();
    EXPECT_FALSE(EraseTileAt(world(), at, camera));
    EXPECT_TRUE(world().ecs.IsAlive(camera));
    EXPECT_EQ(world().gameEntities.size(), listed);
}

TEST_F(EditorTilePaletteTest, PaintingAndErasingAreUndoneAndRedone) {
    const glm::vec2 centre = world().tileGrid.Tiles()[3].centre;
    // The list names existing entities that the edit touches: none for painting, the wall itself
    // for erasing.
    commands_->RecordEdit({}, [&] { PaintTile(world(), palette, centre); });
    const Entity wall = world().gameEntities.back();
    commands_->RecordEdit({wall}, [&] { EraseTileAt(world(), centre, kNoEntity); });
    EXPECT_FALSE(world().ecs.IsAlive(wall));
    commands_->Undo();
    // Undo brings the wall back under its old id and on its old tile, so ids held elsewhere remain
    // valid.
    EXPECT_EQ(world().tileGrid.TileTable().at(wall), 3);
    commands_->Undo();
    EXPECT_FALSE(world().ecs.IsAlive(wall));
    EXPECT_TRUE(world().tileGrid.TileTable().empty());
    commands_->Redo();
    // Redoing the paint also gives the same id again, not a fresh one.
    EXPECT_EQ(world().tileGrid.TileTable().at(wall), 3);
}

}  // namespace
