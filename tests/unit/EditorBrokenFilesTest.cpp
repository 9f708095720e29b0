/*
 * Feeds the editor prefab and UI preset files that do not read, and checks that each refusal is
 * reported on the console and leaves the world as it was. The fixture adds an unsaved enemy to the
 * scratch scene and opens the Pause preset, so there is both a scene and a UI to lose. Each test
 * writes its bad files, takes a WorldPicture, tries the load and compares a fresh picture with the
 * first. The console is cleared before each try, so a message can only come from the case at hand.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "EditorEngineFixture.h"
#include "WorldPicture.h"
#include "editor/ConsoleData.h"
#include "editor/PrefabDrop.h"
#include "editor/SettingsActions.h"
#include "world/EntityFactory.h"

using namespace kelvane;

namespace {

// A wall; a broken one has a texture corner that is not a number.
std::string WallElement(int index, bool broken) {
    // The whole wall stays on one line, with the newline at its end, because the line numbers the
    // console must name are counted from this layout.
    const std::string name = "Entity" + std::to_string(index);
    std::string text = "<" + name + "><EntityType><Type Value=\"Wall\"/></EntityType>";
    text +=
        R"(<Transform><Position X="1" Y="2"/><Scale X="3" Y="4"/><Rotation Value="0"/></Transform>)";
    if (broken) {
        text += R"(<Render><Animation Point1="0 0" Point2="1 x" Timer="0"/></Render>)";
    }
    return text + "</" + name + ">\n";
}

// A prefab document of `count` walls whose entity `broken` has a value that
// does not read.
std::string Prefab(const std::string& root, int count, int broken) {
    std::string text = "<?xml version=\"1.0\"?>\n<" + root + ">\n<Entities TotalCount=\"" +
                       std::to_string(count) + "\"/>\n";
    for (int i = 0; i < count; ++i) {
        text += WallElement(i, i == broken);
    }
    return text + "</" + root + ">\n";
}

// The open scene edited and not saved, with the Pause preset open over it.
class EditorBrokenFilesTest : public test::EditorEngineTest {
public:
    void SetUp() override {
        EditorEngineTest::SetUp();
        CreateGameEntity(world(), EntityType::Enemy);
        GetEngine().uiPresets.LoadUIPreset("Pause", true);
        // With no UI open, the checks that the preset stays would have nothing to compare.
        ASSERT_FALSE(world().uiEntities.empty());
        Console().Clear();
    }

    void Write(const std::string& file, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before a loader opens the file. It creates no folders, so the folder must already be in
        // the scratch copy.
        std::ofstream(scratch_.Path() / file) << text;
    }
};

TEST_F(EditorBrokenFilesTest, ABrokenPrefabIsReportedWithItsPlaceAndTheSceneStays) {
    Write("Assets/Prefabs/LateFaultPrefab.xml", Prefab("LateFaultPrefab", 1, 0));
    Write("Assets/Prefabs/GarbledPrefab.xml", "<GarbledPrefab>\n<Entities TotalCount=\"1\">\n");
    // Nine entities are loaded from this one; the sixth does not read.
    Write("Assets/Prefabs/CharacterUIBarsPrefab.xml", Prefab("CharacterUIBarsPrefab", 9, 5));
    const struct {
        const char* key;
        const char* told;  // what the console names besides the file
    } rows[] = {
        {"Assets\\Prefabs\\LateFaultPrefab.xml", "'Animation' in line 4"},
        {"Assets\\Prefabs\\GarbledPrefab.xml", "in line 2"},
        {"Assets\\Prefabs\\CharacterUIBarsPrefab.xml", "'Animation' in line 9"},
        {"Assets\\Prefabs\\NoSuchPrefab.xml", "Unable to read"},
    };
    const test::WorldPicture before(world());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        Console().Clear();
        EXPECT_FALSE(DropPrefab(world(), row.key, {5.0f, 6.0f}));
        EXPECT_TRUE(test::WorldPicture(world()) == before);
        const std::string console = Console().Text();
        const std::string file = PrefabNameOfKey(row.key) + ".xml";
        EXPECT_NE(console.find(file), std::string::npos) << console;
        EXPECT_NE(console.find(row.told), std::string::npos) << console;
        EXPECT_EQ(console.find("Prefab dropped."), std::string::npos) << console;
    }

    // After the four refusals a good prefab still drops: it adds one entity, at the drop position,
    // and its message comes last on the console.
    const std::size_t listed = world().gameEntities.size();
    EXPECT_TRUE(DropPrefab(world(), "Assets\\Prefabs\\WallPrefab.xml", {5.0f, 6.0f}));
    ASSERT_EQ(world().gameEntities.size(), listed + 1);
    const auto& placed = world().ecs.GetComponent<TransformComponent>(world().gameEntities.back());
    EXPECT_EQ(placed.Position, glm::vec2(5.0f, 6.0f));
    EXPECT_TRUE(Console().Text().ends_with("Prefab dropped.\n"));
}

TEST_F(EditorBrokenFilesTest, ABrokenPresetIsReportedAndTheOpenPresetStays) {
    Write("Game/UIPresets/Garbled.xml", "<Garbled><Entities TotalCount=\"1\"/>\n<Entity0>");
    // Listed after Garbled.xml is written, so that its name can be among those handed to
    // LoadUINamed.
    const std::vector<std::string> names = DataFileNames("Game/UIPresets");
    const test::WorldPicture before(world());
    for (const char* preset : {"BrokenHalfway", "Garbled"}) {
        SCOPED_TRACE(preset);
        Console().Clear();
        EXPECT_FALSE(LoadUINamed(GetEngine().uiPresets, preset, names));
        EXPECT_TRUE(test::WorldPicture(world()) == before);
        EXPECT_EQ(GetEngine().uiPresets.CurrentPreset(), "Pause");
        const std::string console = Console().Text();
        EXPECT_NE(console.find(std::string(preset) + ".xml"), std::string::npos) << console;
        EXPECT_NE(console.find("line"), std::string::npos) << console;
        EXPECT_EQ(console.find("has been loaded"), std::string::npos) << console;
    }
}

}  // namespace
