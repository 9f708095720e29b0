/*
 * Times editor work on the headless bench engine: laying out panels, playing and stopping, and
 * recording, undoing and redoing edits. Each benchmark calls BenchEngine before it touches
 * GetEngine, and most then call FillWorld, which leaves a full world as it is, so they share its
 * entities and any changes made to them. The emitter benchmark starts from an empty scene instead,
 * and a later FillWorld fills the world again.
 */
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "BenchEngine.h"
#include "HeadlessInterface.h"
#include "base/Log.h"
#include "core/Engine.h"
#include "ecs/components/Components.h"
#include "editor/EditorCommands.h"
#include "editor/EditorState.h"
#include "editor/HierarchyWindow.h"
#include "editor/InspectorWindow.h"
#include "editor/UndoHistory.h"
#include "world/EntityFactory.h"

namespace kelvane {
namespace {

// The headless engine's world filled to the id limit with level-like
// entities, as a large scene open in the editor.
void FillWorld() {
    // A world already at the limit is kept, so the costly filling isn't repeated for each
    // benchmark that needs it. In that case the log level and the playing flag stay as they were
    // too.
    World& world = GetEngine().world;
    if (world.ecs.GetLivingEntityCount() >= MAX_ENTITIES) {
        return;
    }
    GetEngine().sceneManager.NewEmptyScene();
    // Ten thousand "Entity Created!" lines would drown the results.
    Log()->set_level(spdlog::level::warn);
    while (world.ecs.GetLivingEntityCount() < MAX_ENTITIES) {
        // Read before the new entity is created, to space the walls in a row: with 5 entities
        // listed, the next one goes to x = 160.
        const auto i = static_cast<float>(world.gameEntities.size());
        const Entity entity = CreateGameEntity(world, EntityType::Wall);
        world.ecs.GetComponent<TransformComponent>(entity).Position = {i * 32.0f, 0.0f};
        world.ecs.AddComponent(entity, RenderComponent{});
        world.ecs.AddComponent(entity, TextureComponent{"Assets\\Textures\\Forest\\tiles.png"});
        world.ecs.AddComponent(entity, ColliderComponent{});
    }
    world.playing = false;
}

void BM_EditorPanelsOnTenThousandEntities(benchmark::State& state) {
    BenchEngine();
    FillWorld();
    // Declared before the two windows, so that the ImGui context exists when they are built and is
    // destroyed after them.
    HeadlessInterface interface;
    EditorCommands commands(GetEngine());
    GetEngine().sceneManager.onBrokenFile = nullptr;
    EditorState editorState;
    HierarchyWindow hierarchy(GetEngine(), commands, editorState);
    InspectorWindow inspector(GetEngine(), commands, editorState);
    hierarchy.Init();
    GetEngine().world.selectedGameEntity = GetEngine().world.gameEntities.size() / 2;
    for (auto _ : state) {
        ImGui::NewFrame();
        // Applies to the next window begun only, and so has to be set again in each frame.
        ImGui::SetNextWindowSize({300.0f, 600.0f});
        hierarchy.Update();
        inspector.Update();
        ImGui::Render();
        benchmark::DoNotOptimize(ImGui::GetDrawData());
    }
}
BENCHMARK(BM_EditorPanelsOnTenThousandEntities)->Unit(benchmark::kMicrosecond);

void BM_PlayThenStopOnTenThousandEntities(benchmark::State& state) {
    BenchEngine();
    FillWorld();
    EditorCommands commands(GetEngine());
    GetEngine().sceneManager.onBrokenFile = nullptr;
    for (auto _ : state) {
        // Timed as a pair: each pass starts from the world as the last Stop left it.
        commands.Play();
        commands.Stop();
    }
}
BENCHMARK(BM_PlayThenStopOnTenThousandEntities)->Unit(benchmark::kMillisecond);

// What the history holds after a thousand single moves (two hundred steps
// stay), and after a hundred entities with 1,000-particle emitters are
// deleted one by one. Reported as counters; the loop times the edits.
void BM_UndoHistoryBytesAfterAThousandMoves(benchmark::State& state) {
    BenchEngine();
    FillWorld();
    World& world = GetEngine().world;
    const Entity moved = world.gameEntities[1];
    std::size_t bytes = 0;
    for (auto _ : state) {
        // A fresh history for each pass, so bytes always describes the same thousand moves. The
        // entity itself is not put back and ends each pass 1,000 units further right.
        UndoHistory history;
        for (int move = 0; move < 1000; ++move) {
            history.Record(world, {moved}, [&] {
                world.ecs.GetComponent<TransformComponent>(moved).Position.x += 1.0f;
            });
        }
        bytes = history.Bytes();
    }
    state.counters["history_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_UndoHistoryBytesAfterAThousandMoves)->Unit(benchmark::kMillisecond);

void BM_UndoHistoryBytesAfterDeletingAHundredEmitters(benchmark::State& state) {
    BenchEngine();
    // The world may still be filled to the id limit by an earlier benchmark, which would leave no
    // ids for the emitters.
    GetEngine().sceneManager.NewEmptyScene();
    World& world = GetEngine().world;
    world.playing = false;
    Log()->set_level(spdlog::level::warn);
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Creating the emitters and the history stays out of the timing; the recorded deletions
        // and the byte count are timed.
        state.PauseTiming();
        std::vector<Entity> emitters;
        for (int i = 0; i < 100; ++i) {
            const Entity entity = CreateGameEntity(world, EntityType::Object);
            ParticleEmitterComponent emitter;
            emitter.Particles.resize(1000);
            world.ecs.AddComponent(entity, std::move(emitter));
            emitters.push_back(entity);
        }
        UndoHistory history;
        state.ResumeTiming();
        // One record per entity gives a hundred steps, below the two hundred that the history
        // keeps, so the byte count covers every deletion.
        for (const Entity entity : emitters) {
            history.Record(world, {entity}, [&] { DestroyGameEntity(world, entity); });
        }
        bytes = history.Bytes();
    }
    state.counters["history_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_UndoHistoryBytesAfterDeletingAHundredEmitters)->Unit(benchmark::kMillisecond);

// Undoing and redoing one move of five hundred entities in a full scene.
void BM_UndoAndRedoOfAFiveHundredEntityGroupMove(benchmark::State& state) {
    BenchEngine();
    FillWorld();
    World& world = GetEngine().world;
    // Entries 1 to 500 of the list, copied so that the group stays the same whatever happens to
    // the list.
    const std::vector<Entity> group(world.gameEntities.begin() + 1,
                                    world.gameEntities.begin() + 501);
    UndoHistory history;
    history.Record(world, group, [&] {
        for (const Entity member : group) {
            world.ecs.GetComponent<TransformComponent>(member).Position.y += 64.0f;
        }
    });
    for (auto _ : state) {
        // Undo takes the 64 units off and Redo puts them back, so each pass begins with the same
        // single step ready to undo.
        history.Undo(world);
        history.Redo(world);
    }
}
BENCHMARK(BM_UndoAndRedoOfAFiveHundredEntityGroupMove)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvane
