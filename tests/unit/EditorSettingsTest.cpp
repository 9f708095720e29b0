/*
 * Checks the editor's settings actions: resizing the tile grid, and saving and loading grid data
 * and UI presets by name. Saving adds the name to a list held by the caller, and loading looks the
 * name up in that list, so the tests pass one list through both. After a save they disturb the
 * live grid or UI, so that a correct result can only come from the file. The console log is
 * checked along with the return values, since it carries the messages of success and failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EditorEngineFixture.h"
#include "editor/ConsoleData.h"
#include "editor/SettingsActions.h"
#include "world/EntityFactory.h"

using namespace kelvane;

namespace {

TEST(GridResize, RefusesNegativeSizesAndGridsOverAThousandTilesASide) {
    struct Row {
        int width;
        int height;
        float tileWidth;
        float tileHeight;
        // Null stands for a size that is accepted.
        const char* error;
    };
    const char* negative = "Error! Please enter a positive size.";
    const char* tooLarge = "Error! A grid has at most 1000 by 1000 tiles.";
    // Zero is accepted for counts and tile sizes alike; the smallest refused values are negative.
    // 1000 tiles along a side still pass and 1001 do not, even when the other side has just 10.
    const Row rows[] = {
        {10, 10, 32.0f, 32.0f, nullptr},    {1000, 1000, 1.0f, 1.0f, nullptr},
        {0, 0, 0.0f, 0.0f, nullptr},        {-1, 10, 32.0f, 32.0f, negative},
        {10, 10, -0.5f, 32.0f, negative},   {10, 10, 32.0f, -2.0f, negative},
        {1001, 10, 32.0f, 32.0f, tooLarge}, {10, 1001, 32.0f, 32.0f, tooLarge},
    };
    for (const Row& row : rows) {
        const auto error = GridResizeError(row.width, row.height, row.tileWidth, row.tileHeight);
        // A missing error is turned into an empty string on both sides, so that accepted and
        // refused rows share one comparison.
        EXPECT_EQ(error.value_or(""), row.error == nullptr ? "" : row.error)
            << row.width << " " << row.height << " " << row.tileWidth << " " << row.tileHeight;
    }
}

class EditorSettingsTest : public test::EditorEngineTest {
public:
    void SetUp() override {
        EditorEngineTest::SetUp();
        // Follows the base SetUp, so that messages from starting the engine do not reach the
        // checks.
        Console().Clear();
    }

    // Walls painted on three tiles of a 4 by 3 grid of 32-unit tiles.
    std::vector<glm::vec2> PaintWalls() {
        world().tileGrid.ConfigureGrid(4, 3, {100.0f, 50.0f}, 32.0f, 32.0f);
        std::vector<glm::vec2> centres;
        // The grid has twelve tiles, so this takes the first, one in between and the last.
        for (const int tile : {0, 5, 11}) {
            const glm::vec2 centre = world().tileGrid.Tiles()[tile].centre;
            const Entity wall = CreateGameEntity(world(), EntityType::Wall);
            // The point is off centre but less than half a tile (16 units) away on both axes, so
            // snapping has to pull the wall back to the centre of this tile.
            world().tileGrid.SnapToTile(wall, centre + glm::vec2{3.0f, -4.0f});
            centres.push_back(centre);
        }
        return centres;
    }

    // The positions come in the order of the tile table, which need not be the order of painting,
    // so callers sort before comparing.
    std::vector<glm::vec2> WallPositions() {
        std::vector<glm::vec2> positions;
        for (const auto& [entity, tile] : world().tileGrid.TileTable()) {
            positions.push_back(world().ecs.GetComponent<TransformComponent>(entity).Position);
        }
        return positions;
    }

    // The added newline makes the text match up to the end of a line. The start is not pinned, so
    // a longer line with this ending matches too.
    bool Logged(const std::string& line) {
        return Console().Text().find(line + "\n") != std::string::npos;
    }
};

TEST_F(EditorSettingsTest, SaveGridThenLoadGridPutsThePaintedWallsBackOnTheirTiles) {
    const auto centres = PaintWalls();
    std::vector<std::string> names = DataFileNames("GridData");
    ASSERT_TRUE(SaveGridAs(world(), "Level_1", names));
    EXPECT_TRUE(Logged("Grid data of Level_1.xml has been saved."));
    // The folder had no grids before, and the save itself added the new name to the list.
    EXPECT_EQ(names, std::vector<std::string>{"Level_1"});

    // Loading destroys the painted walls and builds the saved ones.
    world().tileGrid.ConfigureGrid(2, 2, {0.0f, 0.0f}, 10.0f, 10.0f);
    // Names are matched with their exact case, so level_1 is refused although Level_1 is in the
    // list.
    EXPECT_FALSE(LoadGridNamed(world(), "level_1", names));
    EXPECT_TRUE(Logged("File does not exist."));
    ASSERT_TRUE(LoadGridNamed(world(), "Level_1", names));
    EXPECT_TRUE(Logged("Grid data of Level_1.xml has been loaded."));
    // Four columns again instead of the two set above: the shape of the grid comes from the file
    // as well.
    EXPECT_EQ(world().tileGrid.Shape().columns, 4);
    auto positions = WallPositions();
    // glm::vec2 has no less-than operator, so std::tie compares x first and then y.
    std::sort(positions.begin(), positions.end(),
              [](auto a, auto b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    auto expected = centres;
    std::sort(expected.begin(), expected.end(),
              [](auto a, auto b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    EXPECT_EQ(positions, expected);
}

TEST_F(EditorSettingsTest, SaveUIThenLoadUIBringsTheUIListBack) {
    // Counted before the entity is made, with one added for it, so the figure also covers UI
    // entities that the scene already had.
    const std::size_t listed = world().uiEntities.size() + 1;
    CreateUIEntity(world(), EntityType::Font);
    std::vector<std::string> names = DataFileNames("Game/UIPresets");
    ASSERT_TRUE(SaveUIAs(GetEngine().uiPresets, "Overlay", names));
    EXPECT_TRUE(Logged("UI Preset of Overlay.xml has been saved."));
    EXPECT_NE(std::find(names.begin(), names.end(), "Overlay"), names.end());

    // Empties the UI list, so that the count after loading comes from the preset file.
    GetEngine().uiPresets.ClearUIPreset();
    EXPECT_FALSE(LoadUINamed(GetEngine().uiPresets, "overlay", names));
    EXPECT_TRUE(Logged("UI Preset does not exist."));
    ASSERT_TRUE(LoadUINamed(GetEngine().uiPresets, "Overlay", names));
    EXPECT_EQ(world().uiEntities.size(), listed);
    EXPECT_TRUE(Logged("UI data of Overlay.xml has been loaded."));
}

TEST_F(EditorSettingsTest, NamesThatAreNotPlainAndFailedWritesNeverReportASave) {
    // Gives the grid something worth saving, so that the refusals below are due to the names.
    PaintWalls();
    std::vector<std::string> names;
    for (const char* name : {"", "../escape", "a/b", "1grid", "with space"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SaveGridAs(world(), name, names));
        EXPECT_FALSE(SaveUIAs(GetEngine().uiPresets, name, names));
    }
    // A file where the folder should be: the write cannot happen.
    std::ofstream("GridData") << "not a folder";
    EXPECT_FALSE(SaveGridAs(world(), "Blocked", names));
    EXPECT_EQ(Console().Text().find("has been saved"), std::string::npos);
    EXPECT_TRUE(names.empty());
    // Where ../escape would have landed if it had been joined to the GridData folder.
    EXPECT_FALSE(std::filesystem::exists(scratch_.Path() / "escape.xml"));
}

TEST_F(EditorSettingsTest, NameListsAreTheXmlStemsWithoutLeftoverTemporaryFiles) {
    std::filesystem::create_directories("GridData");
    for (const char* file : {"b.xml", "A.xml", "c.xml.tmp42", "notes.txt"}) {
        std::ofstream(std::filesystem::path("GridData") / file) << "<x/>";
    }
    // The names come back without extension and in sorted order, not in the order the files were
    // made.
    EXPECT_EQ(DataFileNames("GridData"), (std::vector<std::string>{"A", "b"}));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(DataFileNames("Missing").empty());
}

TEST_F(EditorSettingsTest, ResizeRefusesWithTheMessageAndLeavesTheGrid) {
    world().tileGrid.ConfigureGrid(4, 3, {0.0f, 0.0f}, 32.0f, 32.0f);
    // 2000 columns are over the limit of 1000, and the refusal has to come before the grid is
    // touched.
    EXPECT_FALSE(ResizeGrid(world(), 2000, 5, 32.0f, 32.0f));
    EXPECT_EQ(world().tileGrid.Shape().columns, 4);
    EXPECT_TRUE(ResizeGrid(world(), 6, 5, 16.0f, 0.0f));
    EXPECT_EQ(world().tileGrid.Shape().columns, 6);
    EXPECT_TRUE(
        Logged("Grid resized with the following specsWidth: 6, Height: 5, Tile Width: "
               "16, Tile Height: 0."));
}

}  // namespace
