/*
 * Tests what the editor keeps for its user: unsaved edits and the questions about them, saving
 * under a new name, recent scenes, the settings folder, hierarchy rows and the console. The scene
 * tests drive EditorCommands as the windows do: an edit is recorded, an Ask call either acts at
 * once or leaves a question, and Answer settles it. The rest test one piece each, except for a
 * save of a full shipped level, which starts its own engine. The console is shared by the whole
 * process, so it is cleared before its text is checked.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "EditorEngineFixture.h"
#include "ScratchDir.h"
#include "base/Log.h"
#include "editor/ConsoleData.h"
#include "editor/ConsoleSink.h"
#include "editor/EditorCommands.h"
#include "editor/EditorMessage.h"
#include "editor/HierarchyRows.h"
#include "editor/RecentScenes.h"
#include "events/EventBus.h"
#include "platform/FileSystem.h"
#include "platform/UserDirs.h"
#include "world/EntityFactory.h"

using namespace kelvane;

namespace {

namespace fs = std::filesystem;

// The scenes fixture with "Everything" open, and the designer's edits made
// through the commands as the windows make them.
class EditorFilesTest : public test::EditorEngineTest {
public:
    // The console is cleared last, so messages from loading the scene don't mix with those a test
    // looks for.
    void SetUp() override {
        EditorEngineTest::SetUp();
        ASSERT_EQ(world().currentScene, "Everything");
        Console().Clear();
    }

    void AddWall() {
        // Recorded as a command, so the wall can be undone and counts as an unsaved edit. The list
        // is empty because no existing entity is changed.
        commands_->RecordEdit({}, [&] { CreateGameEntity(world(), EntityType::Wall); });
    }

    fs::path SceneFile(const std::string& name) const {
        return scratch_.Path() / "Scenes" / (name + ".xml");
    }

    bool Listed(const std::string& name) {
        const auto& names = world().sceneNames;
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    // OpenScene takes a position in the scene list. A name that isn't listed gives the list's
    // size, which is no valid position, so callers pass listed names.
    std::size_t IndexOf(const std::string& name) {
        const auto& names = world().sceneNames;
        return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) -
                                        names.begin());
    }
};

TEST_F(EditorFilesTest, EditsAreUnsavedUntilSavedOrUndoneBackToTheFile) {
    EXPECT_FALSE(commands_->HasUnsavedEdits());
    AddWall();
    EXPECT_TRUE(commands_->HasUnsavedEdits());
    // The unsaved state follows the place in the undo history relative to the last save and is not
    // a flag that each edit sets. Before the save, undoing the wall leads back to the file; after
    // it, the same undo leads away from it.
    commands_->Undo();
    EXPECT_FALSE(commands_->HasUnsavedEdits()) << "undone back to the file";
    commands_->Redo();
    EXPECT_TRUE(commands_->HasUnsavedEdits());
    ASSERT_TRUE(commands_->Save());
    EXPECT_FALSE(commands_->HasUnsavedEdits());
    commands_->Undo();
    EXPECT_TRUE(commands_->HasUnsavedEdits()) << "undone past the save";

    // OpenScene and NewScene leave at once, even with unsaved edits; the Ask calls are the ones
    // that put a question first.
    commands_->OpenScene(IndexOf("EdgeCases"));
    EXPECT_FALSE(commands_->HasUnsavedEdits()) << "a scene just opened";
    AddWall();
    commands_->NewScene();
    EXPECT_FALSE(commands_->HasUnsavedEdits()) << "a new scene";
}

// Exit, New Scene and Open Scene with unsaved edits each ask, and each
// answer does what it says: Save writes the file then goes on, Discard goes
// on, Cancel stays.
TEST_F(EditorFilesTest, UnsavedEditsAskBeforeTheSceneIsLeft) {
    // goesOn says whether the scene is left after the answer, and saves whether its file is
    // written.
    struct Case {
        QuestionAnswer answer;
        bool goesOn;
        bool saves;
    };
    const Case cases[] = {{QuestionAnswer::Yes, true, true},
                          {QuestionAnswer::No, true, false},
                          {QuestionAnswer::Cancel, false, false}};
    for (const Case& c : cases) {
        // Going away and back loads the file afresh, so an edit left over from the case before
        // can't count in this one.
        commands_->OpenScene(IndexOf("EdgeCases"));
        commands_->OpenScene(IndexOf("Everything"));
        // The write time shows whether the file was written, which the scene's name alone would
        // not. It is taken before the edit and compared after the answer.
        const auto before = fs::last_write_time(SceneFile("Everything"));
        AddWall();
        commands_->AskOpenScene(IndexOf("EdgeCases"));
        ASSERT_TRUE(commands_->Question());
        EXPECT_EQ(commands_->Question()->kind, EditorQuestion::UnsavedEdits);
        EXPECT_NE(commands_->Question()->text.find("Everything has unsaved edits"),
                  std::string::npos);
        EXPECT_EQ(world().currentScene, "Everything") << "nothing happens before the answer";
        commands_->Answer(c.answer);
        EXPECT_FALSE(commands_->Question());
        EXPECT_EQ(world().currentScene, c.goesOn ? "EdgeCases" : "Everything");
        EXPECT_EQ(fs::last_write_time(SceneFile("Everything")) != before, c.saves);
    }

    commands_->OpenScene(IndexOf("Everything"));
    AddWall();
    // AllowClose refuses and leaves the question standing. Cancel then keeps the wall unsaved, so
    // asking for a new scene has something to ask about, and No throws the wall away.
    EXPECT_FALSE(commands_->AllowClose()) << "the close box asks";
    commands_->Answer(QuestionAnswer::Cancel);
    commands_->AskNewScene();
    commands_->Answer(QuestionAnswer::No);
    EXPECT_EQ(commands_->OpenSceneName(), "New Scene");
    EXPECT_FALSE(GetEngine().window->IsCloseRequested());
    // The new scene has no edits, so the same call that would have asked before now requests the
    // close directly.
    commands_->AskExit();
    EXPECT_FALSE(commands_->Question()) << "nothing unsaved: no question";
    EXPECT_TRUE(GetEngine().window->IsCloseRequested());
}

TEST_F(EditorFilesTest, AFailedSaveKeepsTheQuestionsActionFromHappening) {
    AddWall();
    // A folder where the file should be: the write fails.
    fs::remove(SceneFile("Everything"));
    // The file had to be removed first, because a folder can't be made where a file of that name
    // exists.
    fs::create_directory(SceneFile("Everything"));
    commands_->AskExit();
    // Yes means save and then exit. As the save fails, the exit must not follow, and the edits
    // still count as unsaved so that they can be saved again.
    commands_->Answer(QuestionAnswer::Yes);
    EXPECT_FALSE(GetEngine().window->IsCloseRequested());
    EXPECT_TRUE(commands_->HasUnsavedEdits());
}

// Needs a level with a real map, so it runs its own engine on copied data and not the fixture's. A
// scene saved under a new name must take its map along, or it would open without tiles.
TEST(SaveAs, ALevelSavedUnderANewNameOpensWithItsMap) {
    test::ScratchDir scratch;
    const fs::path source = test::SourceFolder();
    for (const char* folder : {"Config", "Game", "Scenes", "MapData"}) {
        fs::copy(source / folder, scratch.Path() / folder, fs::copy_options::recursive);
    }
    fs::create_directory_symlink(source / "Assets", scratch.Path() / "Assets");
    const fs::path previous = fs::current_path();
    platform::ChangeWorkingDirectory(scratch.Path());
    ResetAllEventTables();
    EngineInstance() = std::make_unique<Engine>();
    LaunchOptions options;
    options.headless = true;
    options.editor = true;
    options.frames = 0;
    options.scene = "FORESTSTAGE";
    GetEngine().Init(options);
    GetEngine().Start(0.0);
    World& world = GetEngine().world;
    // Counted before the save. The lower bound on the cells shows that the map did load, as
    // otherwise two empty maps would compare equal.
    const std::size_t entities = world.gameEntities.size();
    const std::size_t cells = world.gameMap.Cells().size();
    ASSERT_GT(cells, 1000u);
    {
        // The commands hold on to the engine, so this block ends their life before the engine is
        // reset.
        EditorCommands commands(GetEngine());
        ASSERT_TRUE(commands.SaveAs("ForestCopy"));
        // Emptying the world first makes sure that the counts below come from the new file and not
        // from what was still loaded.
        GetEngine().sceneManager.NewEmptyScene();
        ASSERT_TRUE(GetEngine().sceneManager.ChangeScene("ForestCopy"));
        EXPECT_EQ(world.gameEntities.size(), entities);
        EXPECT_EQ(world.gameMap.Cells().size(), cells);
    }
    EngineInstance().reset();
    ResetAllEventTables();
    platform::ChangeWorkingDirectory(previous);
}

TEST(CheckSaveAs, RefusesNamesThatAreNotPlainAndAsksBeforeReplacingAnotherScene) {
    // exists tells the check whether a file of that name is there already. The check itself
    // touches no files, so the cases need no folder.
    struct Case {
        const char* name;
        bool exists;
        SaveAsCheck expected;
    };
    const Case cases[] = {
        {"Forest2", false, SaveAsCheck::Writes},
        {"Everything", true, SaveAsCheck::Writes},  // the open scene's own file
        {"EdgeCases", true, SaveAsCheck::Replaces},
        {"", false, SaveAsCheck::NotPlain},
        {"../Config/EngineConfig", false, SaveAsCheck::NotPlain},
        {"my scene", false, SaveAsCheck::NotPlain},
        {"Scenes/A", false, SaveAsCheck::NotPlain},
    };
    // The open scene is "Everything" in each case. An existing file is therefore a replacement
    // only under another name, and a name that is empty or holds a slash or a space is refused.
    for (const Case& c : cases) {
        EXPECT_EQ(CheckSaveAs(c.name, "Everything", c.exists), c.expected) << c.name;
    }
}

TEST_F(EditorFilesTest, SaveAsMakesANewListedSceneThatOpensAndSavesAgain) {
    commands_->NewScene();
    AddWall();
    // No scene is called "Fresh" yet, so nothing would be replaced and the save happens without a
    // question.
    commands_->AskSaveAs("Fresh");
    EXPECT_FALSE(commands_->Question());
    ASSERT_TRUE(fs::exists(SceneFile("Fresh")));
    EXPECT_TRUE(Listed("Fresh"));
    EXPECT_EQ(commands_->OpenSceneName(), "Fresh");
    EXPECT_FALSE(commands_->HasUnsavedEdits());
    EXPECT_EQ(commands_->Recent().Names().front(), "Fresh");

    // Save now writes the new file, not Default.
    AddWall();
    ASSERT_TRUE(commands_->Save());
    EXPECT_FALSE(fs::exists(SceneFile("Default")));
    // Counts all game entities and not just the two walls. Opening another scene in between makes
    // the second count come from the file.
    const std::size_t walls = world().gameEntities.size();
    commands_->OpenScene(IndexOf("Everything"));
    commands_->OpenScene(IndexOf("Fresh"));
    EXPECT_EQ(world().gameEntities.size(), walls);
}

TEST_F(EditorFilesTest, SaveAsAsksBeforeReplacingAnotherScenesFile) {
    const auto before = fs::last_write_time(SceneFile("EdgeCases"));
    // Cancel comes first and has to close its question without saving under that name, so that the
    // second request asks again. Only then does Yes write the file.
    for (const QuestionAnswer answer : {QuestionAnswer::Cancel, QuestionAnswer::Yes}) {
        commands_->AskSaveAs("EdgeCases");
        ASSERT_TRUE(commands_->Question());
        EXPECT_EQ(commands_->Question()->kind, EditorQuestion::ReplaceScene);
        commands_->Answer(answer);
    }
    EXPECT_NE(fs::last_write_time(SceneFile("EdgeCases")), before);
    EXPECT_EQ(commands_->OpenSceneName(), "EdgeCases");

    // A name that is not plain is refused before any question is asked. Taken as a path from the
    // Scenes folder, it would have written Escape.xml one level up, which is where the test looks.
    commands_->AskSaveAs("../Escape");
    EXPECT_FALSE(commands_->Question());
    EXPECT_FALSE(fs::exists(scratch_.Path() / "Escape.xml"));
    EXPECT_NE(Console().Text().find("[error] Scene not saved: '../Escape' is not a plain name"),
              std::string::npos);
}

TEST(RecentScenes, PutsTheLastOpenedFirstOnceAndKeepsTen) {
    RecentScenes recent;
    // The second "A" moves to the front and is not listed twice, and the name with a space is
    // ignored. The list goes A, then B A, then A B, and ends as C A B.
    for (const char* name : {"A", "B", "A", "not plain", "C"}) {
        recent.Add(name);
    }
    EXPECT_EQ(recent.Names(), (std::vector<std::string>{"C", "A", "B"}));
    // Twenty more names push out the older ones: of S0 to S19 the newest ten stay, from S19 down
    // to S10.
    for (int i = 0; i < 20; ++i) {
        recent.Add("S" + std::to_string(i));
    }
    ASSERT_EQ(recent.Names().size(), RecentScenes::kMaxScenes);
    EXPECT_EQ(recent.Names().front(), "S19");
    EXPECT_EQ(recent.Names().back(), "S10");
}

TEST(RecentScenes, AreWrittenIntoAFolderMadeForThemAndReadBack) {
    test::ScratchDir scratch;
    // Neither of the two folders in this path exists yet, so Write has to make both.
    const fs::path file = scratch.Path() / "config" / "kelvane" / RecentScenes::kFileName;
    RecentScenes recent;
    recent.Add("FORESTSTAGE");
    recent.Add("DUNGEONSTAGE");
    std::string error;
    ASSERT_TRUE(recent.Write(file, error)) << error;
    std::string problem;
    EXPECT_EQ(RecentScenes::Read(file, problem).Names(), recent.Names());
    EXPECT_EQ(problem, "");

    EXPECT_TRUE(RecentScenes::Read(scratch.Path() / "none.xml", problem).Names().empty());
    EXPECT_EQ(problem, "") << "a missing file is no problem";
    // The stream is a temporary, so the file is closed and complete before the next line reads it.
    // Its text breaks off in the middle of an attribute: unlike a missing file, this gives an
    // empty list and a problem to report.
    std::ofstream(file) << "<RecentScenes><Scene Name=";
    EXPECT_TRUE(RecentScenes::Read(file, problem).Names().empty());
    EXPECT_NE(problem, "");
}

TEST_F(EditorFilesTest, OpeningASceneKeepsItInTheUsersFolderOnly) {
    const fs::path folder = scratch_.Path() / "user";
    // Replaces the fixture's commands with ones that are given a user folder, which does not exist
    // yet.
    commands_ = std::make_unique<EditorCommands>(GetEngine(), folder);
    commands_->OpenScene(IndexOf("EdgeCases"));
    std::string problem;
    EXPECT_EQ(RecentScenes::Read(folder / RecentScenes::kFileName, problem).Names(),
              (std::vector<std::string>{"EdgeCases"}));
    // The next run of the editor lists it.
    EXPECT_EQ(EditorCommands(GetEngine(), folder).Recent().Names(),
              (std::vector<std::string>{"EdgeCases"}));
}

TEST(UserConfigFolder, FollowsXdgConfigHomeAndElseHome) {
    struct Case {
        const char* xdg;  // nullptr: unset
        const char* home;
        std::optional<fs::path> expected;
    };
    // An empty or relative XDG_CONFIG_HOME counts as unset, and the folder then falls back to
    // .config under HOME. With neither variable there is no folder at all, which is an empty
    // optional and not an empty path.
    const Case cases[] = {
        {"/tmp/cfg", "/home/ann", fs::path("/tmp/cfg/kelvane")},
        {nullptr, "/home/ann", fs::path("/home/ann/.config/kelvane")},
        {"", "/home/ann", fs::path("/home/ann/.config/kelvane")},
        {"relative/cfg", "/home/ann", fs::path("/home/ann/.config/kelvane")},
        {nullptr, nullptr, std::nullopt},
    };
    // Copies the value into a string, because the pointer from getenv may no longer hold after the
    // variable is set again.
    const auto keep = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    // An empty optional removes the variable, which is not the same as setting it to an empty
    // string; the cases test both.
    const auto set = [](const char* name, const std::optional<std::string>& value) {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    };
    // The environment belongs to the whole process, so both values are kept here and put back
    // after the loop for the tests that follow.
    const auto xdg = keep("XDG_CONFIG_HOME");
    const auto home = keep("HOME");
    for (const Case& c : cases) {
        set("XDG_CONFIG_HOME", c.xdg ? std::optional<std::string>(c.xdg) : std::nullopt);
        set("HOME", c.home ? std::optional<std::string>(c.home) : std::nullopt);
        EXPECT_EQ(platform::UserConfigFolder(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    set("XDG_CONFIG_HOME", xdg);
    set("HOME", home);
}

TEST(HierarchyRows, PutMapTilesUnderTheirRowAndFilterThemByNameOrId) {
    // The results are positions in this list and not entity ids: entity 7 is reported as 5, and
    // tiles 40 to 42 as 2, 3 and 4.
    const std::vector<Entity> list = {0, 1, 40, 41, 42, 7};
    std::bitset<MAX_ENTITIES> tiles;
    tiles.set(40).set(41).set(42);
    const auto everyone = [](std::size_t) { return true; };
    const auto all = SortHierarchyRows(list, tiles, everyone, everyone);
    EXPECT_EQ(all.entities, (std::vector<std::size_t>{0, 1, 5}));
    EXPECT_EQ(all.mapTiles, (std::vector<std::size_t>{2, 3, 4}));
    EXPECT_EQ(all.mapTileCount, 3u);

    // Entity 41 has no entity record: no row, and not counted.
    const auto listed = [&](std::size_t position) { return list[position] != 41; };
    // The filter passes 41 and 42, but 41 is not listed, so only position 4 remains. The tile
    // count leaves the filter out and takes the listed tiles, 40 and 42, which makes 2.
    const auto id41or42 = [&](std::size_t position) { return list[position] >= 41; };
    const auto some = SortHierarchyRows(list, tiles, listed, id41or42);
    EXPECT_EQ(some.entities, std::vector<std::size_t>{});
    EXPECT_EQ(some.mapTiles, (std::vector<std::size_t>{4}));
    EXPECT_EQ(some.mapTileCount, 2u);

    // The filter text holds the id as well as the name, so typing a number finds an entity whose
    // name doesn't contain it.
    ImGuiTextFilter filter("1532");
    EXPECT_TRUE(filter.PassFilter(FilterText("Wall", 1532).c_str()));
    ImGuiTextFilter byName("Floor");
    EXPECT_FALSE(byName.PassFilter(FilterText("Wall", 1532).c_str()));
}

TEST(Console, KeepsEachLinesLevelAndShowsTheLogsWarningsAndErrorsOnce) {
    Console().Clear();
    // A logger of its own carries the sink, so the messages reach the console without touching the
    // program's default log.
    auto logger = std::make_shared<spdlog::logger>("console-sink-test");
    logger->sinks().push_back(std::make_shared<ConsoleSink>());
    logger->info("Loaded.");
    logger->warn("No sound device.");
    logger->error("Unable to save XML file 'Scenes/A.xml': No space left on device");
    // Three messages give two lines, as the info message is left out. The third start is the empty
    // position after the last line break.
    ASSERT_EQ(Console().LineStarts().size(), 3u) << Console().Text();
    EXPECT_TRUE(Console().Line(0).ends_with("[warning] No sound device."));
    EXPECT_EQ(Console().LevelOf(0), ConsoleLevel::Warning);
    EXPECT_TRUE(
        Console().Line(1).ends_with("[error] Unable to save XML file 'Scenes/A.xml': No "
                                    "space left on device"));
    EXPECT_EQ(Console().LevelOf(1), ConsoleLevel::Error);

    // An editor error logged with the sink attached is in the console once.
    Console().Clear();
    {
        // The sink is attached for this block only, so the error is written with it and the
        // warning below without it. The error must not appear twice, once directly and once
        // through the log.
        const ConsoleSinkAttachment attached;
        EditorError("A.xml could not be saved.\nsecond line");
    }
    EditorWarning("after");
    ASSERT_EQ(Console().LineStarts().size(), 4u) << Console().Text();
    EXPECT_EQ(Console().LevelOf(1), ConsoleLevel::Error) << "every line of the message";
    EXPECT_EQ(Console().LevelOf(2), ConsoleLevel::Warning);
    // Leaves the shared console empty for whichever test runs next.
    Console().Clear();
}

}  // namespace
