#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>

#include "core/Engine.h"
#include "ecs/components/Components.h"
#include "events/EventBus.h"
#include "platform/FileSystem.h"
#include "scene/EntityLoader.h"
#include "scene/EntityWriter.h"
#include "serialization/TextDeserializer.h"
#include "serialization/TextSerializer.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;

// A headless engine in a scratch data root, with generated scene files of
// level-like entities: a type, a transform, a sprite and, for every other
// entity, a collider.
class SceneBench {
public:
    static SceneBench& Instance() {
        static SceneBench bench;
        return bench;
    }

    std::string SceneFile(int entities) {
        const fs::path path = root_ / "Scenes" / ("Bench" + std::to_string(entities) + ".xml");
        if (!fs::exists(path)) {
            Write(entities, path);
        }
        return path.string();
    }

private:
    SceneBench()
        : root_(fs::temp_directory_path() / ("kelvane-scene-bench-" + std::to_string(::getpid()))) {
        // Keep freed memory so that repeated loads measure the loader, not
        // the kernel faulting pages in again.
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        fs::create_directories(root_ / "Config");
        fs::create_directories(root_ / "Game");
        fs::create_directories(root_ / "Scenes");
        std::ofstream(root_ / "Config/EngineConfig.xml")
            << "<EngineConfig><Window Name=\"Bench\" Width=\"640\" Height=\"360\"/>"
               "<EditorState Bool=\"false\"/><VSYNC Bool=\"false\"/><Fullscreen Bool=\"false\"/>"
               "</EngineConfig>";
        std::ofstream(root_ / "Game/GameScript.xml")
            << "<GameScript><CurrentScene Name=\"None\"/><ScriptCount Value=\"0\"/><Scripts/>"
               "</GameScript>";
        platform::ChangeWorkingDirectory(root_);
        ResetAllEventTables();
        EngineInstance() = std::make_unique<Engine>();
        LaunchOptions options;
        options.headless = true;
        options.frames = 0;
        GetEngine().Init(options);
    }

    ~SceneBench() {
        EngineInstance().reset();
        fs::remove_all(root_);
    }

    static void Write(int entities, const fs::path& path) {
        EcsCore& ecs = GetEngine().ecs;
        ecs.DestroyAllEntities();
        std::vector<Entity> written;
        for (int i = 0; i < entities; ++i) {
            const Entity e = ecs.CreateEntity();
            EntityComponent type;
            type.Type = i % 2 == 0 ? EntityType::Wall : EntityType::Floor;
            ecs.AddComponent(e, type);
            TransformComponent transform;
            transform.Position = {static_cast<float>(i % 100) * 32.0f,
                                  static_cast<float>(i / 100) * 32.0f};
            ecs.AddComponent(e, transform);
            ecs.AddComponent(e, RenderComponent{});
            ecs.AddComponent(e, TextureComponent{"Assets\\Textures\\Forest\\tiles.png"});
            if (i % 2 == 0) {
                ecs.AddComponent(e, ColliderComponent{});
            }
            written.push_back(e);
        }
        TextSerializer writer;
        WriteEntities(writer, ecs, "Bench" + std::to_string(entities), written);
        writer.Save(path.string());
        ecs.DestroyAllEntities();
    }

    fs::path root_;
};

void ReportPerThousand(benchmark::State& state) {
    state.counters["per_1k_entities"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)) / 1000.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ParseSceneOnly(benchmark::State& state) {
    const std::string path = SceneBench::Instance().SceneFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_file(path.c_str()));
    }
    ReportPerThousand(state);
}
BENCHMARK(BM_ParseSceneOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The least any loader does: parse, then visit every element once and convert
// every number in its attributes, with no look-ups by name and no entities.
float ConvertNumbers(const char* text) {
    float sum = 0.0f;
    const char* end = text + std::strlen(text);
    while (text < end) {
        float value = 0.0f;
        const auto [next, error] = std::from_chars(text, end, value);
        sum += error == std::errc() ? value : 0.0f;
        text = error == std::errc() ? next + 1 : end;
    }
    return sum;
}

float VisitValues(pugi::xml_node node) {
    float sum = 0.0f;
    for (pugi::xml_attribute attribute : node.attributes()) {
        sum += ConvertNumbers(attribute.value());
    }
    for (pugi::xml_node child : node.children()) {
        sum += VisitValues(child);
    }
    return sum;
}

void BM_ParseAndVisitEveryValue(benchmark::State& state) {
    const std::string path = SceneBench::Instance().SceneFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        pugi::xml_document document;
        document.load_file(path.c_str());
        benchmark::DoNotOptimize(VisitValues(document));
    }
    ReportPerThousand(state);
}
BENCHMARK(BM_ParseAndVisitEveryValue)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_LoadScene(benchmark::State& state) {
    const int entities = static_cast<int>(state.range(0));
    const std::string path = SceneBench::Instance().SceneFile(entities);
    const std::string root = "Bench" + std::to_string(entities);
    Engine& engine = GetEngine();
    for (auto _ : state) {
        TextDeserializer reader;
        reader.LoadFile(path);
        LoadEntities(reader, root, ReadTotalCount(reader, root), LoadMode::Scene);
        state.PauseTiming();
        engine.ecs.DestroyAllEntities();
        engine.gameEntities.clear();
        engine.entityTypes.clear();
        state.ResumeTiming();
    }
    ReportPerThousand(state);
}
BENCHMARK(BM_LoadScene)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_DestroySceneOf10000(benchmark::State& state) {
    const std::string path = SceneBench::Instance().SceneFile(10000);
    Engine& engine = GetEngine();
    for (auto _ : state) {
        state.PauseTiming();
        {
            TextDeserializer reader;
            reader.LoadFile(path);
            LoadEntities(reader, "Bench10000", 10000, LoadMode::Scene);
        }
        engine.gameEntities.clear();
        engine.entityTypes.clear();
        state.ResumeTiming();
        engine.ecs.DestroyAllEntities();
    }
}
// Each iteration loads a scene untimed, so a fixed count keeps the run short.
BENCHMARK(BM_DestroySceneOf10000)->Iterations(30)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvane
