#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "BenchEngine.h"
#include "core/Engine.h"
#include "ecs/components/Components.h"
#include "systems/AnimationSystem.h"
#include "systems/CollisionSystem.h"
#include "systems/PhysicsSystem.h"

namespace kelvane {
namespace {

constexpr int kMapCells = 100;
constexpr float kCellSize = 32.0f;
constexpr int kWalls = 5000;
constexpr int kMovingBodies = 2000;
constexpr Entity kAnimatedEntities = MAX_ENTITIES;

void ClearWorld(Engine& engine) {
    engine.world.ecs.DestroyAllEntities();
    engine.world.gameEntities.clear();
    engine.world.collisionPartition.Reset();
}

Entity MakeBody(Engine& engine, int type, glm::vec2 position, float size) {
    const Entity entity = engine.world.ecs.CreateEntity();
    engine.world.ecs.AddComponent(entity, EntityComponent{.Type = type});
    engine.world.ecs.AddComponent(entity, TransformComponent{.Position = position});
    ColliderComponent collider;
    collider.Box.Size = size;
    engine.world.ecs.AddComponent(entity, collider);
    engine.world.gameEntities.push_back(entity);
    return entity;
}

// A 100 by 100 map of 32-unit cells: 5,000 cells walled, 2,000 of the others
// holding an enemy pushed in its own direction. The same seed gives the same
// level to every benchmark.
void BuildLevel(Engine& engine, bool partitioned) {
    ClearWorld(engine);
    std::vector<int> cells(kMapCells * kMapCells);
    std::iota(cells.begin(), cells.end(), 0);
    std::minstd_rand random(7);
    std::shuffle(cells.begin(), cells.end(), random);
    std::uniform_real_distribution<float> push(-5000.0f, 5000.0f);

    const auto centreOf = [](int cell) {
        return glm::vec2{(static_cast<float>(cell % kMapCells) + 0.5f) * kCellSize,
                         (static_cast<float>(cell / kMapCells) + 0.5f) * kCellSize};
    };
    std::vector<Entity> walls;
    for (int i = 0; i < kWalls; ++i) {
        walls.push_back(MakeBody(engine, EntityType::Wall, centreOf(cells[i]), kCellSize));
    }
    for (int i = kWalls; i < kWalls + kMovingBodies; ++i) {
        const Entity body = MakeBody(engine, EntityType::Enemy, centreOf(cells[i]), 16.0f);
        engine.world.ecs.AddComponent(body,
                                      RigidBodyComponent{.Force = {push(random), push(random)}});
    }
    // The first step sets every collider up; the grid map then hands the
    // partition its bounds and the level's walls.
    engine.world.ecs.GetSystem<CollisionSystem>()->Update();
    if (partitioned) {
        engine.world.collisionPartition.SetBounds({0.0f, 0.0f}, glm::vec2{kMapCells * kCellSize});
        for (const Entity wall : walls) {
            engine.world.collisionPartition.Insert(wall);
        }
    }
}

void ReportPerMovingBody(benchmark::State& state) {
    const auto bodies = static_cast<std::int64_t>(state.iterations()) * kMovingBodies;
    state.counters["per_moving_body"] = benchmark::Counter(
        static_cast<double>(bodies), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One fixed step of physics and collision, with the partition's merge.
void SimulationStep(benchmark::State& state, bool partitioned) {
    Engine& engine = BenchEngine();
    BuildLevel(engine, partitioned);
    const auto physics = engine.world.ecs.GetSystem<PhysicsSystem>();
    const auto collision = engine.world.ecs.GetSystem<CollisionSystem>();
    for (auto _ : state) {
        physics->Update();
        collision->Update();
        engine.world.collisionPartition.Collapse();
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
    ClearWorld(engine);
    auto& animations = *engine.world.ecs.GetSystem<AnimationSystem>();
    AnimationClip walk{EntityType::Enemy, "BenchWalk", "Assets\\Textures\\bench.png", {}};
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
