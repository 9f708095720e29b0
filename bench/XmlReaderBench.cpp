/*
 * Compares a bare pugixml parse of a scene file with loading it through TextDeserializer and
 * reading each entity's values back. Both take their files from one shared store, which writes a
 * file through TextSerializer the first time a count is asked for. The names and nesting in the
 * writer and in ReadEntity have to agree, as has the numbering of entities from zero up to
 * TotalCount.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>

#include "serialization/TextDeserializer.h"
#include "serialization/TextSerializer.h"

namespace kelvane {
namespace {

// Scene files of a given entity count, written once to a scratch folder that
// goes away when the benchmark ends.
class SceneFiles {
public:
    // The process id keeps two runs at the same time out of each other's folder, which matters
    // because the destructor removes the folder whole.
    SceneFiles()
        : folder_(std::filesystem::temp_directory_path() /
                  ("kelvane-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        KeepFreedMemory();
    }
    ~SceneFiles() { std::filesystem::remove_all(folder_); }

    // The reference stays valid when other counts are added later, since a std::map does not move
    // its entries. The benchmarks hold on to it through their loops.
    const std::string& Get(int entities) {
        auto [entry, isNew] = paths_.try_emplace(entities);
        if (isNew) {
            entry->second = (folder_ / ("scene" + std::to_string(entities) + ".xml")).string();
            Write(entities, entry->second);
        }
        return entry->second;
    }

private:
    // By default glibc gives large freed blocks back to the kernel, depending
    // on their size, and the next load faults every page in again; in a
    // virtual machine that costs more than the parse and makes small files
    // look slower than large ones. Keeping the memory measures the reader.
    static void KeepFreedMemory() {
        // The settings apply to the whole process, so the bare pugixml parse benefits as much as
        // the deserializer: blocks up to 32 MiB stay on the heap, and up to 1 GiB may lie free at
        // its top.
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
    }

    static void Write(int entities, const std::string& path) {
        TextSerializer writer;
        writer.PushChild("Scene");
        writer.WriteUnsigned("TotalCount", static_cast<std::uint64_t>(entities));
        // Pushes and pops balance within each pass, so the next entity is again added directly
        // under Scene.
        for (int i = 0; i < entities; ++i) {
            const auto x = static_cast<float>(i);
            writer.PushIndexedChild("Entity", static_cast<std::uint64_t>(i));
            writer.PushChild("EntityType");
            writer.WriteString("Type", i % 2 == 0 ? "Enemy" : "Crate");
            writer.Pop();
            writer.PushChild("Transform");
            writer.PushChild("Position");
            // Values follow the index so that the entities differ: entity 4 gets position (6,
            // 1.333) and rotation 0.4.
            writer.WriteVec2("Vec2DValue", {x * 1.5f, x / 3.f});
            writer.Pop();
            writer.PushChild("Rotation");
            writer.WriteFloat("FloatValue", x * 0.1f);
            writer.Pop();
            writer.PushChild("Scale");
            writer.WriteVec2("Vec2DValue", {1.f, 1.25f});
            writer.Pop();
            // The second pop leaves Transform. Without it Render and the groups after it would be
            // nested inside, where ReadEntity does not look.
            writer.Pop();
            writer.PushChild("Render");
            writer.WriteString("Texture", "Assets/Textures/Enemy.png");
            writer.WriteInt("Layer", i % 4);
            writer.WriteBool("Visible", true);
            writer.Pop();
            writer.PushChild("Physics");
            writer.WriteVec2("Velocity", {0.5f, -x});
            writer.WriteFloat("Mass", 2.5f);
            writer.WriteBool("Static", false);
            writer.Pop();
            writer.PushChild("Collider");
            writer.WriteVec2("Size", {32.f, 48.f});
            writer.WriteVec2("Offset", {0.f, 8.f});
            writer.Pop();
            writer.PushChild("Health");
            writer.WriteUnsigned("Current", 80);
            writer.WriteUnsigned("Maximum", 100);
            writer.Pop();
            // Closes the entity itself, after the pop above closed Health.
            writer.Pop();
        }
        writer.Save(path);
    }

    std::filesystem::path folder_;
    std::map<int, std::string> paths_;
};

// Created on first use and destroyed at normal program exit, which is when the scratch folder
// goes.
SceneFiles& Scenes() {
    static SceneFiles scenes;
    return scenes;
}

struct EntityValues {
    std::string type;
    std::string texture;
    glm::vec2 position{};
    glm::vec2 scale{};
    glm::vec2 velocity{};
    glm::vec2 size{};
    glm::vec2 offset{};
    float rotation = 0.f;
    float mass = 0.f;
    int layer = 0;
    bool visible = false;
    bool isStatic = false;
    std::uint64_t health = 0;
    std::uint64_t maximum = 0;
};

// Walks down from the root for every group of values, as the scene loaders do.
void EnterEntityPart(TextDeserializer& reader, std::uint64_t entity, const char* part) {
    // Entering a child starts from the reader's current place, so the walk has to return to the
    // root first; otherwise it would look for Scene inside the part read last.
    reader.Reset();
    reader.EnterChild("Scene");
    reader.EnterIndexedChild("Entity", entity);
    reader.EnterChild(part);
}

// Position, Rotation and Scale each sit in a child of their own, so Transform is entered three
// times. That makes eight walks from the root per entity, or 80,000 for a file of 10,000.
void ReadEntity(TextDeserializer& reader, std::uint64_t entity, EntityValues& out) {
    EnterEntityPart(reader, entity, "EntityType");
    reader.ReadString("Type", out.type);
    EnterEntityPart(reader, entity, "Transform");
    reader.EnterChild("Position");
    reader.ReadVec2("Vec2DValue", out.position);
    EnterEntityPart(reader, entity, "Transform");
    reader.EnterChild("Rotation");
    reader.ReadFloat("FloatValue", out.rotation);
    EnterEntityPart(reader, entity, "Transform");
    reader.EnterChild("Scale");
    reader.ReadVec2("Vec2DValue", out.scale);
    EnterEntityPart(reader, entity, "Render");
    reader.ReadString("Texture", out.texture);
    reader.ReadInt("Layer", out.layer);
    reader.ReadBool("Visible", out.visible);
    EnterEntityPart(reader, entity, "Physics");
    reader.ReadVec2("Velocity", out.velocity);
    reader.ReadFloat("Mass", out.mass);
    reader.ReadBool("Static", out.isStatic);
    EnterEntityPart(reader, entity, "Collider");
    reader.ReadVec2("Size", out.size);
    reader.ReadVec2("Offset", out.offset);
    EnterEntityPart(reader, entity, "Health");
    reader.ReadUnsigned("Current", out.health);
    reader.ReadUnsigned("Maximum", out.maximum);
    reader.Reset();
}

void ReportPerThousandEntities(benchmark::State& state) {
    // This kind of rate multiplies by the iteration count itself, so the value is for one
    // iteration only. A file of 10,000 entities counts as 10, and a 20 ms iteration shows as 2 ms
    // per thousand.
    state.counters["per_1k_entities"] = benchmark::Counter(
        static_cast<double>(state.range(0)) / 1000.0,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PugixmlParse(benchmark::State& state) {
    const std::string& path = Scenes().Get(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        pugi::xml_document document;
        if (!document.load_file(path.c_str())) {
            state.SkipWithError("the scene file did not parse");
            // SkipWithError only marks the run as failed; leaving the loop is up to the code here.
            break;
        }
    }
    ReportPerThousandEntities(state);
}

void BM_LoadAndReadEveryEntity(benchmark::State& state) {
    const std::string& path = Scenes().Get(static_cast<int>(state.range(0)));
    // Shared by all entities and iterations, so only the entity read last is left in it when it
    // reaches DoNotOptimize.
    EntityValues values;
    for (auto _ : state) {
        TextDeserializer reader;
        reader.LoadFile(path);
        reader.EnterChild("Scene");
        // The loop's bound comes from the file and not from the benchmark's argument.
        std::uint64_t count = 0;
        reader.ReadUnsigned("TotalCount", count);
        for (std::uint64_t entity = 0; entity < count; ++entity) {
            ReadEntity(reader, entity, values);
        }
        benchmark::DoNotOptimize(values);
    }
    ReportPerThousandEntities(state);
}

BENCHMARK(BM_PugixmlParse)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndReadEveryEntity)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvane
