#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "core/Engine.h"
#include "ecs/components/ScriptComponent.h"
#include "systems/level/ScriptSystem.h"

namespace kelvane {
namespace {

constexpr Entity kScriptedEntities = 10000;

// One fixed step over a scene full of running scripts, their names spread over
// the whole registry: what the system itself costs per entity, the look-up of
// each name included.
void BM_ScriptStep(benchmark::State& state) {
    Engine& engine = BenchEngine();
    EcsCore& ecs = engine.world.ecs;
    ecs.DestroyAllEntities();
    auto& scripts = *ecs.GetSystem<ScriptSystem>();
    const auto& names = scripts.Names();
    for (Entity i = 0; i < kScriptedEntities; ++i) {
        const Entity entity = ecs.CreateEntity();
        ecs.AddComponent(entity, ScriptComponent{.ScriptName = names[i % names.size()],
                                                 .Stage = ScriptStage::Running,
                                                 .State = true});
    }
    engine.world.playing = true;
    engine.world.paused = false;
    for (auto _ : state) {
        scripts.Update();
    }
    const auto entities = static_cast<std::int64_t>(state.iterations()) * kScriptedEntities;
    state.counters["per_entity"] = benchmark::Counter(
        static_cast<double>(entities), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ecs.DestroyAllEntities();
}
BENCHMARK(BM_ScriptStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvane
