/*
 * Times the stages of loading a scene so that their costs can be told apart: the bare parse, the
 * parse with number conversion, the engine's full load, and the destruction of what was loaded.
 * For a given entity count they read the same file, which is generated through the engine's own
 * serializer when first asked for. Load and destroy work on the one shared engine world and leave
 * it without entities after each iteration.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <charconv>
#include <cstring>
#include <filesystem>
#include <pugixml.hpp>

#include "BenchEngine.h"
#include "core/Engine.h"
#include "ecs/components/Components.h"
#include "format/EntityWriter.h"
#include "serialization/TextDeserializer.h"
#include "serialization/TextSerializer.h"
#include "world/EntityLoader.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;

// Generated scene files in the benchmark engine's scratch root, of
// level-like entities: a type, a transform, a sprite and, for every other
// entity, a collider.
class SceneBench {
public:
    // Built on the first call, so the engine and the allocator settings are in place before any
    // file is written.
    static SceneBench& Instance() {
        static SceneBench bench;
        return bench;
    }

    std::string SceneFile(int entities) {
        const fs::path path =
            BenchRoot() / "Scenes" / ("Bench" + std::to_string(entities) + ".xml");
        // An existing file is used as it is: a change to Write shows only after the old file is
        // gone.
        if (!fs::exists(path)) {
            Write(entities, path);
        }
        return path.string();
    }

private:
    SceneBench() {
        BenchEngine();
        // Keep freed memory so that repeated loads measure the loader, not
        // the kernel faulting pages in again.
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        // Blocks below 32 MiB now come from the heap, and its top is given back only when more
        // than 1 GiB there is free.
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
    }

    // Uses the engine's live world as its workshop and empties it before and after, so whatever
    // was loaded is lost. Callers fetch the file before their timed loop starts.
    static void Write(int entities, const fs::path& path) {
        EcsCore& ecs = GetEngine().world.ecs;
        ecs.DestroyAllEntities();
        std::vector<Entity> written;
        for (int i = 0; i < entities; ++i) {
            const Entity e = ecs.CreateEntity();
            EntityComponent type;
            type.Type = i % 2 == 0 ? EntityType::Wall : EntityType::Floor;
            ecs.AddComponent(e, type);
            TransformComponent transform;
            // Rows of 100 on a 32-unit grid; the integer division picks the row. Entity 250 is in
            // column 50 of row 2, at (1600, 64).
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
        // BM_LoadScene and BM_DestroySceneOf10000 spell out this same root name to find the
        // entities, so the three must change together.
        WriteEntities(writer, ecs, "Bench" + std::to_string(entities), written);
        writer.Save(path.string());
        ecs.DestroyAllEntities();
    }
};

void ReportPerThousand(benchmark::State& state) {
    // The inverted rate is time per thousand entities: 50 iterations of 10,000 entities in 2
    // seconds are 500 thousands, or 4 ms each.
    state.counters["per_1k_entities"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)) / 1000.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ParseSceneOnly(benchmark::State& state) {
    const std::string path = SceneBench::Instance().SceneFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        pugi::xml_document document;
        // The document is freed at the end of each iteration, inside the timed region.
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
        // One character is skipped as the separator: "32.5 64" yields 32.5, resumes at 64 and
        // returns 96.5. After the last number this steps just past the terminator, which ends the
        // loop. Text that does not parse as a number ends the scan too.
        text = error == std::errc() ? next + 1 : end;
    }
    return sum;
}

// Depth-first over the node and its descendants. The sum itself means nothing; it gives the caller
// a result that depends on the conversions, so they can't be optimised away.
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
        LoadEntities(GetEngine().world, reader, root, ReadTotalCount(reader, root),
                     LoadMode::Scene);
        // The next load needs an empty world, but emptying it is not part of loading, so the clock
        // stops. The reader is destroyed after timing resumes and does count.
        state.PauseTiming();
        engine.world.ecs.DestroyAllEntities();
        engine.world.gameEntities.clear();
        engine.world.entityTypes.clear();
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
            // The inner scope destroys the reader while the clock is stopped, leaving only the
            // entities' destruction to be timed.
            TextDeserializer reader;
            reader.LoadFile(path);
            LoadEntities(GetEngine().world, reader, "Bench10000", 10000, LoadMode::Scene);
        }
        engine.world.gameEntities.clear();
        engine.world.entityTypes.clear();
        state.ResumeTiming();
        engine.world.ecs.DestroyAllEntities();
    }
}
// Each iteration loads a scene untimed, so a fixed count keeps the run short.
BENCHMARK(BM_DestroySceneOf10000)->Iterations(30)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvane
