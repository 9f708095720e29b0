/*
 * Tests HotReload, which watches files the editor uses and loads those that changed on disk:
 * textures, animation clips, the open interface preset and the open scene with its map. The tests
 * change a file, push its modification time forward and call Poll with a clock of their own, then
 * look at the engine and the console. A file that does not load leaves the old content in place. A
 * scene with unsaved edits is replaced only after AnswerSceneQuestion agrees.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "EditorEngineFixture.h"
#include "ecs/components/Enums.h"
#include "editor/ConsoleData.h"
#include "editor/HotReload.h"
#include "graphics/Screenshot.h"
#include "systems/presentation/AnimationSystem.h"
#include "world/AnimationFile.h"
#include "world/EntityFactory.h"

using namespace kelvane;

namespace {

bool Logged(const std::string& text) {
    return Console().Text().find(text) != std::string::npos;
}

// Writes the file and moves its modification time on by `seconds`, so
// that it counts as changed however coarse the file system's clock is.
void Touch(const std::filesystem::path& path, int seconds = 5) {
    // The shift is added to the file's present time, so the file must already exist;
    // last_write_time throws when it does not.
    std::filesystem::last_write_time(
        path, std::filesystem::last_write_time(path) + std::chrono::seconds(seconds));
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the time set by the
    // Touch that follows is not overwritten by a delayed write.
    std::ofstream(path, std::ios::binary) << text;
    Touch(path);
}

void WritePng(const std::filesystem::path& path, int side) {
    std::filesystem::create_directories(path.parent_path());
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side * side * 4), 200);
    ASSERT_TRUE(WriteScreenshot(path.string(), side, side, pixels));
    Touch(path);
}

AnimationClip Spin(float duration) {
    return {EntityType::Enemy, "Spin", "WHITE", {{{0.0f, 0.0f}, {0.5f, 1.0f}, duration}}};
}

class EditorHotReloadTest : public test::EditorEngineTest {
protected:
    void SetUp() override {
        EditorEngineTest::SetUp();
        Console().Clear();
        reload_ = std::make_unique<HotReload>(GetEngine(), commands_->history);
        // This first look takes place before a test changes a file, so later looks have a state to
        // compare with.
        Poll();
    }

    // The next look at the files, a second after the last one.
    void Poll() {
        reload_->Poll(clock_);
        // The clock moves on after the call, so clock_ holds the time at which the next look is
        // due.
        clock_ += HotReload::kPollSeconds;
    }

    std::size_t GameEntities() { return world().gameEntities.size(); }

    std::unique_ptr<HotReload> reload_;
    double clock_ = 0.0;
};

TEST_F(EditorHotReloadTest, AChangedTextureIsReloadedAfterASecondAndABrokenOneKeepsItsImage) {
    const std::string key = "Assets\\Textures\\hot.png";
    WritePng("Assets/Textures/hot.png", 2);
    GetEngine().renderer.LoadTexture(key);
    const TextureRegistry& textures = GetEngine().renderer.Textures();
    // The reference is kept across reloads, so the new width seen through it shows that the
    // texture is replaced in place.
    const Texture& texture = textures.At(textures.IndexOf(key));
    // This look takes in the 2-pixel file, so the next write is a change and not a first sighting.
    Poll();

    WritePng("Assets/Textures/hot.png", 4);
    // The last look was one poll interval before clock_, so this call comes half a second too
    // early and must leave the texture alone.
    reload_->Poll(clock_ - 0.5);
    EXPECT_EQ(texture.width, 2) << "looked at once a second, not every frame";
    Poll();
    EXPECT_EQ(texture.width, 4);
    EXPECT_TRUE(Logged(key + " reloaded."));

    WriteText("Assets/Textures/hot.png", "not a picture");
    Poll();
    EXPECT_EQ(texture.width, 4) << "the old image stays";
    EXPECT_TRUE(Logged(key + " not reloaded"));
}

TEST_F(EditorHotReloadTest, AnimationFilesNewOrChangedAreLoadedAndABrokenOneKeepsTheOld) {
    const AnimationLibrary& library = GetEngine().world.ecs.GetSystem<AnimationSystem>()->Library();
    const std::string path = "Assets/Animation/Enemy_Spin.xml";
    std::filesystem::create_directories("Assets/Animation");
    ASSERT_TRUE(SaveAnimationFile(path, Spin(0.5f)));
    Poll();
    ASSERT_NE(library.Find(EntityType::Enemy, "Spin"), nullptr) << "a new file is loaded";

    ASSERT_TRUE(SaveAnimationFile(path, Spin(2.0f)));
    Touch(path);
    Poll();
    EXPECT_EQ(library.Find(EntityType::Enemy, "Spin")->frames[0].Duration, 2.0f);

    struct Broken {
        const char* what;
        const char* text;
        const char* why;
    };
    const Broken files[] = {
        {"not XML", "<Enemy_Spin><EntityType Name=\"Enemy\"", "line 1"},
        {"an element missing", "<Enemy_Spin>\n  <EntityType Name=\"Enemy\"/>\n</Enemy_Spin>",
         "AnimationState"},
    };
    // The two files fail in different ways, and the clip loaded just before, with its 2.0 s, must
    // survive both.
    for (const Broken& file : files) {
        SCOPED_TRACE(file.what);
        Console().Clear();
        WriteText(path, file.text);
        Poll();
        EXPECT_TRUE(Logged("not reloaded, the old animation stays")) << Console().Text();
        EXPECT_TRUE(Logged(file.why)) << Console().Text();
        EXPECT_EQ(library.Find(EntityType::Enemy, "Spin")->frames[0].Duration, 2.0f);
    }
}

TEST_F(EditorHotReloadTest, TheOpenUIPresetIsReloadedUnlessItIsBroken) {
    UIPresetManager& presets = GetEngine().uiPresets;
    presets.LoadUIPreset("QUITBOX", true);
    const std::size_t shown = world().uiEntities.size();
    Poll();

    // Another program adds a widget to the file.
    const Entity added = CreateUIEntity(world(), EntityType::UIObject);
    // The widget is saved and then removed from the world, so the file holds one more than the
    // editor until the poll loads it.
    ASSERT_TRUE(presets.SaveUIPreset("QUITBOX"));
    DestroyUIEntity(world(), added);
    Touch("Game/UIPresets/QUITBOX.xml");
    Poll();
    EXPECT_EQ(world().uiEntities.size(), shown + 1);

    // The file is well-formed XML, but it promises three entities and lists none.
    WriteText("Game/UIPresets/QUITBOX.xml", "<QUITBOX><Entities TotalCount=\"3\"/></QUITBOX>");
    Poll();
    EXPECT_EQ(world().uiEntities.size(), shown + 1) << "the old UI stays";
    EXPECT_TRUE(Logged("not reloaded, the old UI stays")) << Console().Text();
}

class EditorSceneReloadTest : public EditorHotReloadTest {
protected:
    // Another program writes the open scene with one more entity than the
    // editor holds.
    void WriteSceneWithOneMore() {
        const Entity extra = CreateGameEntity(world(), EntityType::Wall);
        ASSERT_TRUE(GetEngine().sceneManager.SaveScene("Everything"));
        DestroyGameEntity(world(), extra);
        // The first write is pushed 5 s ahead and the second 10 s. With a fixed shift, two writes
        // within the same tick of a coarse file clock could end up with equal times, and the
        // second would not show as a change.
        Touch("Scenes/Everything.xml", ++writes_ * 5);
    }

    int writes_ = 0;
};

TEST_F(EditorSceneReloadTest, AnUneditedSceneChangedOnDiskIsReloaded) {
    const std::size_t before = GameEntities();
    WriteSceneWithOneMore();
    Poll();
    EXPECT_FALSE(reload_->SceneQuestionOpen());
    EXPECT_EQ(GameEntities(), before + 1);
    EXPECT_TRUE(Logged("Everything.xml changed on disk and was reloaded."));
}

TEST_F(EditorSceneReloadTest, UnsavedEditsAreKeptUntilTheDesignerChoosesToReload) {
    // RecordEdit puts the change in the history, which is how the scene comes to have unsaved
    // edits.
    commands_->RecordEdit({}, [&] { CreateGameEntity(world(), EntityType::Floor); });
    const std::size_t edited = GameEntities();
    WriteSceneWithOneMore();
    Poll();
    ASSERT_TRUE(reload_->SceneQuestionOpen());
    EXPECT_EQ(GameEntities(), edited) << "nothing happens before the answer";

    reload_->AnswerSceneQuestion(false);
    EXPECT_EQ(GameEntities(), edited);
    WriteSceneWithOneMore();
    Poll();
    ASSERT_TRUE(reload_->SceneQuestionOpen()) << "the edits are still unsaved";

    reload_->AnswerSceneQuestion(true);
    EXPECT_FALSE(reload_->SceneQuestionOpen());
    // The file was written from the edited world plus one wall, so it contains the floor too, and
    // the count is one above the edited scene, not above the scene before the edit.
    EXPECT_EQ(GameEntities(), edited + 1) << "the file's scene, with its extra entity";
    EXPECT_FALSE(commands_->CanUndo()) << "the steps were about the scene replaced";
}

TEST_F(EditorSceneReloadTest, TheEditorsOwnSaveIsNotAChangeFromOutside) {
    commands_->RecordEdit({}, [&] { CreateGameEntity(world(), EntityType::Floor); });
    const std::size_t edited = GameEntities();
    commands_->Save();
    // The saved file gets a newer time than Save left it with, and the poll must still not take it
    // for a change from outside.
    Touch("Scenes/Everything.xml");
    Poll();
    EXPECT_FALSE(reload_->SceneQuestionOpen());
    EXPECT_TRUE(commands_->CanUndo()) << "not reloaded: the history is intact";

    // Saved, so a later change from outside reloads without asking.
    WriteSceneWithOneMore();
    Poll();
    EXPECT_FALSE(reload_->SceneQuestionOpen());
    EXPECT_EQ(GameEntities(), edited + 1);
}

TEST_F(EditorSceneReloadTest, ABrokenSceneFileKeepsTheOpenScene) {
    const std::size_t before = GameEntities();
    WriteText("Scenes/Everything.xml", "<Everything><Entities TotalCount=");
    Poll();
    EXPECT_EQ(GameEntities(), before);
    EXPECT_TRUE(Logged("does not load; the open scene stays")) << Console().Text();
    EXPECT_TRUE(Logged("line 1")) << Console().Text();
}

// What a broken tree puts in place of a file the editor holds: a folder
// for a texture or for the open scene, or a map cut short. Each is reported
// by the file's name, and what was loaded stays.
TEST_F(EditorSceneReloadTest, AFolderOrACutMapInPlaceOfAnOpenFileIsReportedAndTheOldStays) {
    const std::string key = "Assets\\Textures\\hot.png";
    WritePng("Assets/Textures/hot.png", 2);
    GetEngine().renderer.LoadTexture(key);
    const TextureRegistry& textures = GetEngine().renderer.Textures();
    const Texture& texture = textures.At(textures.IndexOf(key));
    Poll();
    const std::size_t before = GameEntities();
    // The call returns a function and changes nothing yet; the swap happens when the row runs
    // breakIt.
    const auto folderInPlaceOf = [](const char* path) {
        return [path] {
            // The file has to go first, because create_directory does not replace one. The new
            // folder is touched so that it counts as changed.
            std::filesystem::remove(path);
            std::filesystem::create_directory(path);
            Touch(path);
        };
    };
    struct Case {
        std::function<void()> breakIt;
        const char* logged;
    };
    for (const Case& row : {
             Case{folderInPlaceOf("Assets/Textures/hot.png"),
                  "Assets/Textures/hot.png': it is a folder"},
             Case{[] { WriteText("MapData/Everything.xml", "<Everything><Entities"); },
                  "MapData/Everything.xml"},
             Case{folderInPlaceOf("Scenes/Everything.xml"),
                  "Scenes/Everything.xml': it is a folder"},
         }) {
        // Earlier rows are not repaired, so the damage adds up; clearing the console makes sure
        // the message comes from this row's poll.
        Console().Clear();
        row.breakIt();
        Poll();
        EXPECT_TRUE(Logged(row.logged)) << Console().Text();
        EXPECT_EQ(texture.width, 2) << row.logged;
        EXPECT_EQ(GameEntities(), before) << row.logged;
        EXPECT_EQ(world().currentScene, "Everything") << row.logged;
    }
}

}  // namespace
