/*
 * Times one fixed step at three loads: physics and collision with a filled partition, the same
 * with an unbounded one, and animation over many entities. The two simulation cases share one
 * function that builds the level, steps it in the timed loop and clears the world afterwards. The
 * animation case fills the world itself and steps a single system.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchEngine.h"
#include "SimulationLevel.h"
#include "core/Engine.h"
#include "ecs/components/Components.h"
#include "systems/presentation/AnimationSystem.h"

namespace kelvane {
namespace {

constexpr Entity kAnimatedEntities = MAX_ENTITIES;

void ReportPerMovingBody(benchmark::State& state) {
    const auto bodies = static_cast<std::int64_t>(state.iterations()) * kMovingBodies;
    // The rate is bodies per second, and the inversion turns it into seconds per body: 100 steps
    // of 2,000 bodies in 0.5 s give 2.5 microseconds.
    state.counters["per_moving_body"] = benchmark::Counter(
        static_cast<double>(bodies), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One fixed step of physics and collision, with the partition's merge.
void SimulationStep(benchmark::State& state, bool partitioned) {
    Engine& engine = BenchEngine();
    BuildLevel(engine, partitioned);
    // The level is not rebuilt between iterations: each step starts where the last one left the
    // bodies.
    for (auto _ : state) {
        StepLevel(engine);
    }
    ReportPerMovingBody(state);
    ClearWorld(engine);
}

void BM_SimulationStep_Quadtree(benchmark::State& state) {
    SimulationStep(state, true);
}
BENCHMARK(BM_SimulationStep_Quadtree)->Unit(benchmark::kMillisecond);

// The same step when no map gave the partition bounds: every body is tested
// against every other.
void BM_SimulationStep_AllPairs(benchmark::State& state) {
    SimulationStep(state, false);
}
BENCHMARK(BM_SimulationStep_AllPairs)->Unit(benchmark::kMillisecond);

void BM_AnimationStep(benchmark::State& state) {
    Engine& engine = BenchEngine();
    // MAX_ENTITIES entities are created below, so none may be left over from an earlier case.
    ClearWorld(engine);
    auto& animations = *engine.world.ecs.GetSystem<AnimationSystem>();
    AnimationClip walk{EntityType::Enemy, "BenchWalk", "Assets\\Textures\\bench.png", {}};
    // Each frame covers an eighth of the texture's width: k = 3 spans 0.375 to 0.5.
    for (int k = 0; k < 8; ++k) {
        const float u = static_cast<float>(k) / 8.0f;
        walk.frames.push_back({{u, 0.0f}, {u + 0.125f, 1.0f}, 0.1f});
    }
    animations.Library().Add(walk);
    for (Entity i = 0; i < kAnimatedEntities; ++i) {
        const Entity entity = engine.world.ecs.CreateEntity();
        engine.world.ecs.AddComponent(entity, EntityComponent{.Type = EntityType::Enemy});
        engine.world.ecs.AddComponent(entity, RenderComponent{});
        engine.world.ecs.AddComponent(entity, TextureComponent{});
        // Spread the frame changes over the steps, as in a level.
        engine.world.ecs.AddComponent(entity,
                                      AnimationComponent{
                                          .AnimationState = "BenchWalk",
                                          .Timer = static_cast<float>(i % 6) / 60.0f + 0.001f,
                                      });
    }
    for (auto _ : state) {
        animations.Update();
    }
    const auto entities = static_cast<std::int64_t>(state.iterations()) * kAnimatedEntities;
    state.counters["per_entity"] = benchmark::Counter(
        static_cast<double>(entities), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ClearWorld(engine);
}
BENCHMARK(BM_AnimationStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvane
