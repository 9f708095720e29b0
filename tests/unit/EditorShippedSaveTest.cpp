/*
 * Opens the shipped scenes and UI presets in the editor, saves them, and checks that they still
 * load as the same world. Each test works on a scratch copy of the data and runs headless engines
 * in it strictly one after another, because the engine instance and the working directory are
 * shared by the whole process. The state from before the editor's work is taken first, as a text
 * dump or an entity count, since a save overwrites the copy it came from. A second dump or count
 * is then compared with it.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "LogCapture.h"
#include "ScratchDir.h"
#include "TestPaths.h"
#include "core/Engine.h"
#include "editor/EditorCommands.h"
#include "editor/EditorState.h"
#include "editor/InspectorWindow.h"
#include "editor/SceneSave.h"
#include "editor/SettingsActions.h"
#include "events/EventBus.h"
#include "platform/FileSystem.h"
#include "world/EntityFactory.h"

using namespace kelvane;

namespace {

namespace fs = std::filesystem;

std::string ReadWholeFile(const fs::path& path) {
    // Binary mode keeps the bytes as written, so no newline translation can hide or cause a
    // difference. A file that can't be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Stems(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".xml") {
            names.push_back(entry.path().stem().string());
        }
    }
    // Directory iteration has no defined order; sorting makes the tests visit the files in the
    // same order on each run.
    std::sort(names.begin(), names.end());
    return names;
}

// Where two dumps part, as the line of each: printing whole dumps of
// thousands of entities would drown the difference.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected);
    std::istringstream b(actual);
    std::string lineA;
    std::string lineB;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) {
            return "";
        }
        if (!moreA || !moreB || lineA != lineB) {
            return "line " + std::to_string(line) + ":\n  was " + (moreA ? lineA : "(end)") +
                   "\n  now " + (moreB ? lineB : "(end)");
        }
    }
}

// The entity count a scene file declares.
std::string DeclaredCount(const fs::path& file) {
    const std::string text = ReadWholeFile(file);
    const auto start = text.find("TotalCount=\"");
    // The search text is 12 characters long, so looking from start + 12 finds the closing quote
    // and not the opening one. The result keeps the attribute name but not that closing quote:
    // TotalCount="28" gives TotalCount="28 without its end.
    return start == std::string::npos ? "" : text.substr(start, text.find('"', start + 12) - start);
}

// The shipped data in a scratch folder: the files a save may write are
// copies, what only is read (sprites, shaders) is the repository's own.
class ShippedData {
public:
    // Config, Game, Scenes, MapData and GridData are real copies, so a save changes only the
    // scratch folder. Assets and Shaders are links: writing through them would change the
    // repository itself.
    ShippedData() {
        const fs::path source = test::SourceFolder();
        for (const char* folder : {"Config", "Game", "Scenes", "MapData", "GridData"}) {
            fs::copy(source / folder, root() / folder, fs::copy_options::recursive);
        }
        fs::create_directory_symlink(source / "Assets", root() / "Assets");
        // A symlink's parent folder must exist before the link is made, and src is not among the
        // copied folders.
        fs::create_directories(root() / "src");
        fs::create_directory_symlink(source / "src" / "Shaders", root() / "src" / "Shaders");
    }
    fs::path root() const { return scratch_.Path(); }

private:
    test::ScratchDir scratch_;
};

// Runs a headless engine in the data root, in the editor or the game, and
// hands it to the caller before tearing it down.
void WithEngine(const fs::path& root, bool editor, const std::optional<std::string>& scene,
                const std::function<void(Engine&)>& use) {
    // Kept before the change, because the working directory belongs to the process and later tests
    // need the old one back.
    const fs::path previous = fs::current_path();
    platform::ChangeWorkingDirectory(root);
    // The event tables are reset apart from the engine, before it is made and after it is gone, so
    // that nothing registered in one run reaches the next.
    ResetAllEventTables();
    EngineInstance() = std::make_unique<Engine>();
    LaunchOptions options;
    options.headless = true;
    options.editor = editor;
    options.frames = 0;
    options.scene = scene;
    options.fixedStep = true;
    GetEngine().Init(options);
    // The clock starts at 0.0, the same origin from which RunEditorFrames counts.
    GetEngine().Start(0.0);
    // A failed ASSERT inside the callback returns from the callback alone, so the teardown below
    // still runs and the caller carries on after WithEngine.
    use(GetEngine());
    // The engine goes while the working directory is still the data root, so relative paths used
    // during its teardown still lead into the scratch data.
    EngineInstance().reset();
    ResetAllEventTables();
    platform::ChangeWorkingDirectory(previous);
}

// The world the game loads from the scene, as its dump writes it.
std::string GameDump(const fs::path& root, const std::string& scene) {
    std::string dump;
    // ASSERT_TRUE needs a function returning void, which the lambda is and GameDump is not. If the
    // dump fails, the returned string stays empty.
    WithEngine(root, false, scene, [&](Engine& engine) {
        const fs::path file = root / "dump.xml";
        ASSERT_TRUE(engine.DumpScene(file.string()));
        dump = ReadWholeFile(file);
        // Removed at once, so that a later run can't read this dump in place of its own.
        fs::remove(file);
    });
    return dump;
}

// A stopped editor runs its frames as a designer looks at the level: the
// world must not drift meanwhile.
void RunEditorFrames(Engine& engine, int frames) {
    // Frame takes the time since the start, not the length of a frame: 30 frames end at 0.5
    // seconds. Time begins at zero on each call, so a second call on the same engine would turn
    // its clock back.
    double now = 0.0;
    for (int i = 0; i < frames; ++i) {
        now += 1.0 / 60.0;
        engine.Frame(now);
    }
}

// The round trip for each scene is a dump from the game, then an editor run that only looks and
// saves, then a second dump from the game. Both dumps come from the game, so what is compared is
// what a player would load.
TEST(EditorShippedSave, EveryShippedSceneOpenedAndSavedLoadsAsTheSameWorld) {
    ShippedData data;
    const std::vector<std::string> scenes = Stems(data.root() / "Scenes");
    // Without a lower bound, an empty or wrongly copied folder would leave the loop with nothing
    // to do and the test would pass.
    ASSERT_GE(scenes.size(), 19u);
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        std::string shipped;
        {
            // The capture lives in this block only, so it covers the load of the shipped scene and
            // not the editor run or the second dump.
            const test::LogCapture log;
            shipped = GameDump(data.root(), scene);
            EXPECT_FALSE(log.Holds("names no animation")) << log.Text();
        }
        const fs::path file = data.root() / "Scenes" / (scene + ".xml");
        // Read before the editor runs, because the save rewrites this same file.
        const std::string count = DeclaredCount(file);
        WithEngine(data.root(), true, scene, [&](Engine& engine) {
            RunEditorFrames(engine, 30);
            ASSERT_EQ(engine.world.currentScene, scene);
            ASSERT_TRUE(SaveOpenScene(engine));
        });
        // The map keeps its own file: the scene holds its own entities only.
        EXPECT_EQ(DeclaredCount(file), count);
        EXPECT_EQ(FirstDifference(shipped, GameDump(data.root(), scene)), "");
    }
}

// How many entities the dump holds.
std::string DumpCount(const std::string& dump) {
    // Gives the count in the same form as DeclaredCount, without the closing quote, but expects
    // the attribute to be present: there is no branch for a dump that lacks it.
    const auto start = dump.find("TotalCount=\"");
    return dump.substr(start, dump.find('"', start + 12) - start);
}

// The tile belongs to the map and not to the scene's own entities, so the save has to carry the
// deletion further than the scene's entity list. A fresh game run then counts what is really
// alive.
TEST(EditorShippedSave, AMapTileDeletedInTheEditorStaysDeletedAfterSave) {
    ShippedData data;
    const std::string shipped = GameDump(data.root(), "FORESTSTAGE");
    std::string fewer;
    WithEngine(data.root(), true, "FORESTSTAGE", [&](Engine& engine) {
        World& world = engine.world;
        const auto tile = std::find_if(world.gameEntities.begin(), world.gameEntities.end(),
                                       [&](Entity e) { return world.gameMap.HoldsEntity(e); });
        ASSERT_NE(tile, world.gameEntities.end());
        DestroyGameEntity(world, *tile);
        ASSERT_TRUE(SaveOpenScene(engine));
    });
    WithEngine(data.root(), false, "FORESTSTAGE", [&](Engine& engine) {
        std::size_t live = 0;
        for (Entity entity = 0; entity < MAX_ENTITIES; ++entity) {
            live += engine.world.ecs.IsAlive(entity) ? 1 : 0;
        }
        // Adding the deleted tile back must give the shipped count, written as DumpCount writes
        // it. With 100 entities shipped, 99 are alive here and the text becomes TotalCount="100.
        fewer = "TotalCount=\"" + std::to_string(live + 1);
    });
    EXPECT_EQ(fewer, DumpCount(shipped));
}

// The engine starts without a scene so that map loading can be switched off before ChangeScene.
// The save then happens with no map in memory and must not lose the map for the game.
TEST(EditorShippedSave, ALevelOpenedWithoutItsMapSavesAsTheSameWorld) {
    ShippedData data;
    const std::string shipped = GameDump(data.root(), "FORESTSTAGE");
    WithEngine(data.root(), true, std::nullopt, [&](Engine& engine) {
        engine.sceneManager.mapLoadingDisabled = true;
        ASSERT_TRUE(engine.sceneManager.ChangeScene("FORESTSTAGE"));
        EXPECT_FALSE(engine.world.gameMap.HasMap());
        // With no map tiles in the world, just the scene's own entities are left.
        EXPECT_EQ(engine.world.gameEntities.size(), 28u);
        ASSERT_TRUE(SaveOpenScene(engine));
    });
    // The game loads the map whatever the editor's setting.
    EXPECT_EQ(FirstDifference(shipped, GameDump(data.root(), "FORESTSTAGE")), "");
}

TEST(EditorShippedSave, EveryShippedPresetLoadedAndSavedReadsBackTheSame) {
    ShippedData data;
    const std::vector<std::string> presets = Stems(data.root() / "Game" / "UIPresets");
    ASSERT_FALSE(presets.empty());
    // Loads the preset in a new engine and dumps the world. It is used both before and after the
    // save, with the same empty scene and the same 5 frames, so that a difference can only come
    // from the preset's file.
    const auto loaded = [&](const std::string& preset) {
        std::string dump;
        WithEngine(data.root(), true, std::nullopt, [&](Engine& engine) {
            engine.sceneManager.NewEmptyScene();
            std::vector<std::string> names = DataFileNames("Game/UIPresets");
            ASSERT_TRUE(LoadUINamed(engine.uiPresets, preset, names));
            RunEditorFrames(engine, 5);
            const fs::path file = data.root() / "dump.xml";
            ASSERT_TRUE(engine.DumpScene(file.string()));
            dump = ReadWholeFile(file);
            fs::remove(file);
        });
        return dump;
    };
    for (const std::string& preset : presets) {
        SCOPED_TRACE(preset);
        const std::string shipped = loaded(preset);
        WithEngine(data.root(), true, std::nullopt, [&](Engine& engine) {
            engine.sceneManager.NewEmptyScene();
            std::vector<std::string> names = DataFileNames("Game/UIPresets");
            ASSERT_TRUE(LoadUINamed(engine.uiPresets, preset, names));
            RunEditorFrames(engine, 30);
            // Saved under its own name, which overwrites the scratch copy that the next call of
            // loaded reads. The shipped dump therefore has to be taken before this run.
            ASSERT_TRUE(SaveUIAs(engine.uiPresets, preset, names));
        });
        EXPECT_EQ(FirstDifference(shipped, loaded(preset)), "");
    }
}

// Dear ImGui without a back end: frames are laid out and their widgets run,
// nothing is drawn. The display is tall enough that no field is clipped.
class HeadlessImGui {
public:
    HeadlessImGui() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = {1280.0f, 100000.0f};
        // With no ini file name, ImGui neither reads a saved window layout nor writes one into the
        // working directory.
        io.IniFilename = nullptr;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        // Asking for the pixels builds the font atlas, which a rendering back end would otherwise
        // do and without which NewFrame asserts. The pixels themselves are not used.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    ~HeadlessImGui() { ImGui::DestroyContext(); }

    // The position and size apply to the next window begun, so draw should open the window under
    // test first. Render closes the frame, which must happen before another NewFrame.
    template <typename Draw>
    void Frame(Draw&& draw) {
        ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
        ImGui::NewFrame();
        ImGui::SetNextWindowPos({0.0f, 0.0f});
        ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
        draw();
        ImGui::Render();
    }
};

// Dumps the engine that is already running, where GameDump starts one. It uses EXPECT because
// ASSERT can't be used in a function that returns a value.
std::string LiveDump(Engine& engine, const fs::path& file) {
    EXPECT_TRUE(engine.DumpScene(file.string()));
    std::string dump = ReadWholeFile(file);
    fs::remove(file);
    return dump;
}

TEST(EditorShippedSave, ShowingEverySectionOfEveryEntityInTheInspectorChangesNothing) {
    ShippedData data;
    for (const std::string& scene : Stems(data.root() / "Scenes")) {
        SCOPED_TRACE(scene);
        WithEngine(data.root(), true, scene, [&](Engine& engine) {
            // Declared before the inspector, so the ImGui context is destroyed after it and before
            // the engine goes.
            HeadlessImGui imgui;
            EditorCommands commands(engine);
            EditorState state;
            InspectorWindow inspector(engine, commands, state);
            World& world = engine.world;
            const std::string before = LiveDump(engine, data.root() / "dump.xml");
            // The selection is a position in the list, not an entity id. It is passed by reference
            // so that the same loop can drive the world's game selection and its UI selection.
            const auto showEach = [&](const std::vector<Entity>& list, std::uint64_t& selected) {
                for (std::uint64_t i = 0; i < list.size(); ++i) {
                    // Map tiles are passed over, so the loop shows the scene's own entities.
                    if (world.gameMap.HoldsEntity(list[i])) {
                        continue;
                    }
                    selected = i;
                    inspector.SetAllSectionsOpen(true);
                    // Two frames for each entity: in the second one, ImGui already has the window
                    // and its sizes from the first.
                    imgui.Frame([&] { inspector.Update(); });
                    imgui.Frame([&] { inspector.Update(); });
                }
            };
            showEach(world.gameEntities, world.selectedGameEntity);
            // The inspector has to be switched to UI entities before the UI selection is walked.
            state.editMode = EditorState::UIEntities;
            showEach(world.uiEntities, world.selectedUIEntity);
            EXPECT_EQ(FirstDifference(before, LiveDump(engine, data.root() / "dump.xml")), "");
        });
    }
}

}  // namespace
