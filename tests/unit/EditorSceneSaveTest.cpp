/*
 * Checks that the editor writes the open scene to the right file and that loading this file gives
 * the same scene again. The tests change the world of a headless editor engine, call
 * SaveOpenScene, and judge the result by the bytes on disk, the reloaded entities and the console
 * messages. Scenes without a listed file go to Default, and a failed or refused save must not
 * claim success. The fixture works in a scratch copy, so the test data itself is not overwritten.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ScratchDir.h"
#include "TestPaths.h"
#include "core/Engine.h"
#include "ecs/components/Components.h"
#include "editor/ConsoleData.h"
#include "editor/SceneSave.h"
#include "events/EventBus.h"
#include "format/GameScript.h"
#include "platform/FileSystem.h"
#include "world/EntityFactory.h"

using namespace kelvane;

namespace {

// Reads in binary mode, so comparisons are byte for byte without newline conversion. A file that
// cannot be opened gives an empty string and no error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An editor-mode engine, stopped, in a copy of the engine fixture, so that
// saves land in a scratch folder; the Everything scene is open.
class EditorSceneSaveTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy(test::TestDataFolder() / "scenes", scratch_.Path(),
                              std::filesystem::copy_options::recursive);
        previous_ = std::filesystem::current_path();
        platform::ChangeWorkingDirectory(scratch_.Path());
        ResetAllEventTables();
        EngineInstance() = std::make_unique<Engine>();
        LaunchOptions options;
        options.headless = true;
        options.editor = true;
        options.frames = 0;
        GetEngine().Init(options);
        GetEngine().Start(0.0);
        // Takes effect at once; no frame has to run before the tests use the scene.
        GetEngine().sceneManager.ChangeScene("Everything");
        // Cleared last, so that the console checks see no messages from starting up and loading.
        Console().Clear();
    }

    void TearDown() override {
        EngineInstance().reset();
        ResetAllEventTables();
        platform::ChangeWorkingDirectory(previous_);
    }

    World& world() { return GetEngine().world; }
    std::filesystem::path Scene(const std::string& name) const {
        return scratch_.Path() / "Scenes" / (name + ".xml");
    }

    test::ScratchDir scratch_;
    std::filesystem::path previous_;
};

TEST_F(EditorSceneSaveTest, ReloadsWithTheSameListsAndParentsAfterGaps) {
    ASSERT_EQ(world().currentScene, "Everything");
    const Entity first = CreateGameEntity(world(), EntityType::Wall);
    const Entity child = CreateGameEntity(world(), EntityType::Object);
    const Entity parent = CreateGameEntity(world(), EntityType::Enemy);
    // Destroyed after the other two were created, which leaves an unused id below theirs.
    DestroyGameEntity(world(), first);
    // The parent now comes before its child in the list, not in the ids.
    auto& list = world().gameEntities;
    // With list order and id order now different, a save that confused the two would show up as a
    // wrong parent after the reload.
    std::iter_swap(std::find(list.begin(), list.end(), child),
                   std::find(list.begin(), list.end(), parent));
    world().ecs.AddComponent(child, ParentChildComponent{});
    world().ecs.GetComponent<ParentChildComponent>(child).Parent = parent;
    // The types in list order stand for the entities in the comparison, because ids need not
    // survive a reload.
    std::vector<int> types;
    for (const Entity entity : world().gameEntities) {
        types.push_back(world().ecs.GetComponent<EntityComponent>(entity).Type);
    }

    ASSERT_TRUE(SaveOpenScene(GetEngine()));
    EXPECT_TRUE(Console().Text().ends_with("Everything.xml has been saved.\n"));
    const std::string saved = ReadFile(Scene("Everything"));
    GetEngine().sceneManager.ChangeScene("Everything");

    std::vector<int> reloadedTypes;
    Entity reloadedChild = kNoEntity;
    for (const Entity entity : world().gameEntities) {
        const int type = world().ecs.GetComponent<EntityComponent>(entity).Type;
        reloadedTypes.push_back(type);
        if (type == EntityType::Object) {
            // The last Object found wins. That is the child, which ended the list after the swap.
            reloadedChild = entity;
        }
    }
    EXPECT_EQ(reloadedTypes, types);
    ASSERT_NE(reloadedChild, kNoEntity);
    const Entity reloadedParent =
        world().ecs.GetComponent<ParentChildComponent>(reloadedChild).Parent;
    // The id was read from the reloaded component, so it has to name an entity of the new world,
    // not one from before the reload.
    ASSERT_TRUE(world().ecs.IsAlive(reloadedParent));
    EXPECT_EQ(world().ecs.GetComponent<EntityComponent>(reloadedParent).Type, EntityType::Enemy);
    // Saving the reloaded scene must give the same bytes, so a round trip neither loses nor
    // reorders what the file holds.
    ASSERT_TRUE(SaveOpenScene(GetEngine()));
    EXPECT_EQ(ReadFile(Scene("Everything")), saved);
}

TEST_F(EditorSceneSaveTest, NewSceneSavesAsDefaultAndLeavesTheOpenFileAlone) {
    const std::string before = ReadFile(Scene("Everything"));
    // A new scene has no file of its own, so the save must not fall back on the scene that was
    // open before.
    GetEngine().sceneManager.NewEmptyScene();
    CreateGameEntity(world(), EntityType::Wall);
    EXPECT_EQ(SaveTargetName(GetEngine()), "Default");
    ASSERT_TRUE(SaveOpenScene(GetEngine()));
    EXPECT_EQ(ReadFile(Scene("Everything")), before);
    EXPECT_TRUE(std::filesystem::exists(Scene("Default")));
    EXPECT_NE(Console().Text().find("saved for you as Default.xml"), std::string::npos);
}

TEST_F(EditorSceneSaveTest, UnlistedSceneSavesAsDefault) {
    // The name is not in the scene list, so the save target is Default and not Nowhere.
    GetEngine().sceneManager.ChangeScene("Nowhere");
    EXPECT_EQ(SaveTargetName(GetEngine()), "Default");
}

TEST_F(EditorSceneSaveTest, FailedWriteIsReportedWithoutSuccess) {
    GetEngine().sceneManager.NewEmptyScene();
    // Nothing can be renamed over a folder, whoever runs the test.
    std::filesystem::create_directories(Scene("Default"));
    EXPECT_FALSE(SaveOpenScene(GetEngine()));
    EXPECT_NE(Console().Text().find("Default.xml could not be saved."), std::string::npos);
    // The failure message must stand alone, without the success message beside it.
    EXPECT_EQ(Console().Text().find("saved for you"), std::string::npos);
}

TEST_F(EditorSceneSaveTest, RefusedWhilePlaying) {
    const std::string before = ReadFile(Scene("Everything"));
    // Makes the world differ from the file, so that a save that went through by mistake would
    // change the bytes.
    CreateGameEntity(world(), EntityType::Wall);
    // The flag alone is enough for the refusal; no game is started.
    world().playing = true;
    EXPECT_FALSE(SaveOpenScene(GetEngine()));
    EXPECT_EQ(ReadFile(Scene("Everything")), before);
    EXPECT_NE(Console().Text().find("not saved while the game plays"), std::string::npos);
}

// A name counts only if it ends in .xml, so B.xml.tmpAb12Cd, a leftover of an unfinished write, is
// dropped. Folder and extension are cut off, with either kind of slash: Scenes\C.xml gives C.
TEST(SceneList, LeavesOutWhatIsNoSceneFile) {
    EXPECT_EQ(SceneNamesOf(
                  {"Scenes/A.xml", "Scenes/B.xml.tmpAb12Cd", "Scenes/notes.txt", "Scenes\\C.xml"}),
              (std::vector<std::string>{"A", "C"}));
}

}  // namespace
