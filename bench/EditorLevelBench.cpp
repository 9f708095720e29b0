#include <benchmark/benchmark.h>
#include <imgui.h>

#include <filesystem>

#include "BenchEngine.h"
#include "HeadlessInterface.h"
#include "base/Log.h"
#include "core/Engine.h"
#include "editor/EditorCommands.h"
#include "editor/EditorState.h"
#include "editor/HierarchyWindow.h"
#include "editor/InspectorWindow.h"
#include "editor/SceneSave.h"
#include "editor/SceneViewport.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;

// A shipped level's scene and map, the pause preset levels load and the
// cutscene order a scene change reads, in the
// benchmark's folder; the engine there acts as a stopped editor until the
// benchmark ends, and is then the game's again, its world empty.
class ShippedLevel {
public:
    explicit ShippedLevel(const std::string& scene) { Use(scene); }
    ~ShippedLevel() {
        World& world = GetEngine().world;
        GetEngine().sceneManager.NewEmptyScene();
        world.editorEnabled = false;
        world.playing = true;
    }

private:
    static void Use(const std::string& scene);
};

void ShippedLevel::Use(const std::string& scene) {
    BenchEngine();
    const fs::path source = KELVANE_SOURCE_DIR;
    const fs::path root = BenchRoot();
    const auto copy = fs::copy_options::overwrite_existing | fs::copy_options::recursive;
    for (const char* folder : {"Scenes", "MapData"}) {
        fs::create_directories(root / folder);
        fs::copy(source / folder / (scene + ".xml"), root / folder / (scene + ".xml"), copy);
    }
    fs::create_directories(root / "Game" / "UIPresets");
    fs::copy(source / "Game" / "UIPresets", root / "Game" / "UIPresets", copy);
    fs::copy(source / "Game" / "CutsceneIntroScript.xml", root / "Game", copy);
    World& world = GetEngine().world;
    world.editorEnabled = true;
    world.playing = false;
    Log()->set_level(spdlog::level::warn);
}

void BM_EditorOpensTheForest(benchmark::State& state) {
    const ShippedLevel level("FORESTSTAGE");
    for (auto _ : state) {
        GetEngine().sceneManager.ChangeScene("FORESTSTAGE");
    }
    state.counters["entities"] = static_cast<double>(GetEngine().world.gameEntities.size());
}
BENCHMARK(BM_EditorOpensTheForest)->Unit(benchmark::kMillisecond);

// One stopped-editor frame of the forest with the Hierarchy and the
// Inspector (every section of the sign open) laid out and the grid shown.
void BM_EditorFrameOnTheForestWithPanels(benchmark::State& state) {
    const ShippedLevel level("FORESTSTAGE");
    Engine& engine = GetEngine();
    engine.sceneManager.ChangeScene("FORESTSTAGE");
    engine.world.tileGrid.show = true;
    engine.world.selectedGameEntity = 3;
    HeadlessInterface interface;
    EditorCommands commands(engine);
    EditorState editorState;
    HierarchyWindow hierarchy(engine, commands, editorState);
    InspectorWindow inspector(engine, commands, editorState);
    hierarchy.Init();
    inspector.SetAllSectionsOpen(true);
    double now = 0.0;
    for (auto _ : state) {
        now += 1.0 / 60.0;
        engine.Frame(now);
        ImGui::NewFrame();
        hierarchy.Update();
        inspector.Update();
        ImGui::Render();
        benchmark::DoNotOptimize(ImGui::GetDrawData());
    }
}
BENCHMARK(BM_EditorFrameOnTheForestWithPanels)->Unit(benchmark::kMicrosecond);

// One stopped-editor frame of the forest through the Scene window, with the
// grid shown and the sign and two bushes selected together: outlining the
// group, the toolbar and the image.
void BM_EditorFrameOnTheForestWithTheSceneWindow(benchmark::State& state) {
    const ShippedLevel level("FORESTSTAGE");
    Engine& engine = GetEngine();
    engine.sceneManager.ChangeScene("FORESTSTAGE");
    engine.world.tileGrid.show = true;
    engine.world.selectedGameEntity = 3;
    HeadlessInterface interface;
    EditorCommands commands(engine);
    EditorState editorState;
    editorState.multiSelecting = true;
    editorState.multiSelection = {{3}, {4}, {5}};
    SceneViewport viewport(engine, commands, editorState);
    double now = 0.0;
    for (auto _ : state) {
        now += 1.0 / 60.0;
        engine.Frame(now);
        ImGui::NewFrame();
        ImGui::SetNextWindowPos({192.0f, 20.0f});
        ImGui::SetNextWindowSize({830.0f, 500.0f});
        viewport.Update();
        ImGui::Render();
        benchmark::DoNotOptimize(ImGui::GetDrawData());
    }
    state.counters["outlined"] = static_cast<double>(engine.world.editorOutlined.size());
}
BENCHMARK(BM_EditorFrameOnTheForestWithTheSceneWindow)->Unit(benchmark::kMicrosecond);

// Saving the largest shipped level writes its own entities, not its map:
// the file stays near its shipped size, which the counters show.
void BM_EditorSavesTheDungeon(benchmark::State& state) {
    const ShippedLevel level("DUNGEONSTAGE");
    Engine& engine = GetEngine();
    engine.sceneManager.ChangeScene("DUNGEONSTAGE");
    const fs::path file = BenchRoot() / "Scenes" / "DUNGEONSTAGE.xml";
    const auto shipped = static_cast<double>(
        fs::file_size(fs::path(KELVANE_SOURCE_DIR) / "Scenes" / "DUNGEONSTAGE.xml"));
    for (auto _ : state) {
        if (!SaveOpenScene(engine)) {
            state.SkipWithError("the dungeon was not saved");
            break;
        }
    }
    state.counters["shipped_bytes"] = shipped;
    state.counters["saved_bytes"] = static_cast<double>(fs::file_size(file));
}
BENCHMARK(BM_EditorSavesTheDungeon)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvane
