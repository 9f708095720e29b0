/*
 * Measures the entity component system at full capacity: creating and destroying entities, adding
 * and removing a component, a pass over a system's members and clearing everything. Two of these
 * are repeated on a hash-map and std::set baseline with the same data and loop shape, so the pairs
 * can be compared directly. Each benchmark owns its world, apart from the shared engine, and
 * reports through ReportPerEntity, where one iteration counts as one visit to each of kWorldSize
 * entities.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "ecs/EcsCore.h"
#include "ecs/RegisterComponents.h"
#include "ecs/components/Components.h"

namespace kelvane {
namespace {

// The worlds are filled to the limit, so the loops can name the entities by number from 0 up.
constexpr Entity kWorldSize = MAX_ENTITIES;
constexpr float kFrameTime = 1.0f / 60.0f;

// An add and its matching remove count as one item, as do a create and its destroy. The inverted
// rate is seconds per entity: 1 ms for a pass over 10,000 entities would show as 100 ns.
void ReportPerEntity(benchmark::State& state) {
    const auto entities = static_cast<std::int64_t>(state.iterations()) * kWorldSize;
    state.SetItemsProcessed(entities);
    state.counters["per_entity"] = benchmark::Counter(
        static_cast<double>(entities), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Update stays empty because BM_SystemPass loops over the entities member itself; the system is
// there for its membership, which follows the signature it is registered with.
struct MotionSystem : System {
    void Update() override {}
};

// The game's setup: every component registered, one system over
// Transform and RigidBody.
struct World {
    // The components are registered first, since the system's signature is put together from
    // theirs.
    World() {
        RegisterAllComponents(ecs);
        motion = ecs.RegisterSystem<MotionSystem>(ecs.GetComponentSignature<TransformComponent>() |
                                                  ecs.GetComponentSignature<RigidBodyComponent>());
    }

    // Uses up the whole capacity, so the world has to be empty when this is called.
    void Populate(bool withRigidBody) {
        for (Entity i = 0; i < kWorldSize; ++i) {
            const Entity entity = ecs.CreateEntity();
            ecs.AddComponent(entity, TransformComponent{});
            if (withRigidBody) {
                ecs.AddComponent(entity, RigidBodyComponent{.Velocity = {1.0f, 2.0f}});
            }
        }
    }

    EcsCore ecs;
    std::shared_ptr<MotionSystem> motion;
};

void BM_CreateAndDestroyEntities(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        for (Entity i = 0; i < kWorldSize; ++i) {
            benchmark::DoNotOptimize(world.ecs.CreateEntity());
        }
        for (Entity entity = 0; entity < kWorldSize; ++entity) {
            world.ecs.DestroyEntity(entity);
        }
    }
    ReportPerEntity(state);
}
BENCHMARK(BM_CreateAndDestroyEntities);

void BM_AddAndRemoveRigidBody(benchmark::State& state) {
    World world;
    // With only a Transform at the start, each add brings the entity into the motion system and
    // each remove takes it out, so the upkeep of the membership is timed too.
    world.Populate(false);
    for (auto _ : state) {
        for (Entity entity = 0; entity < kWorldSize; ++entity) {
            world.ecs.AddComponent(entity, RigidBodyComponent{});
        }
        for (Entity entity = 0; entity < kWorldSize; ++entity) {
            world.ecs.RemoveComponent<RigidBodyComponent>(entity);
        }
    }
    ReportPerEntity(state);
}
BENCHMARK(BM_AddAndRemoveRigidBody);

void BM_SystemPass(benchmark::State& state) {
    World world;
    world.Populate(true);
    for (auto _ : state) {
        for (Entity entity : world.motion->entities) {
            auto& transform = world.ecs.GetComponent<TransformComponent>(entity);
            const auto& body = world.ecs.GetComponent<RigidBodyComponent>(entity);
            transform.Position += body.Velocity * kFrameTime;
        }
        // Makes the compiler treat the positions as read, so the writes cannot be dropped.
        benchmark::ClobberMemory();
    }
    ReportPerEntity(state);
}
BENCHMARK(BM_SystemPass);

void BM_DestroyAllEntities(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        // Refilling the emptied world is kept out of the time, which covers only the clearing.
        state.PauseTiming();
        world.Populate(true);
        state.ResumeTiming();
        world.ecs.DestroyAllEntities();
    }
    ReportPerEntity(state);
}
BENCHMARK(BM_DestroyAllEntities);

// Baseline: the same pass and the same add/remove over hash-map entity/position
// maps and a std::set of system members, to measure what the flat arrays and
// the bitset entity set gain.
template <typename T>
class BaselineComponentArray {
public:
    BaselineComponentArray() : records_(MAX_ENTITIES) {}

    // The entity must not have a record yet, as nothing here looks for one.
    void InsertData(Entity entity, T component) {
        positionOf_[entity] = size_;
        entityAt_[size_] = entity;
        records_[size_] = std::move(component);
        ++size_;
    }

    // Fills the gap with the last record so the slots stay packed. With entities 5, 6 and 7 in
    // slots 0, 1 and 2, removing 5 moves 7 to slot 0 and frees slot 2. The entity must have a
    // record.
    void RemoveData(Entity entity) {
        const std::size_t hole = positionOf_[entity];
        const std::size_t last = size_ - 1;
        const Entity lastEntity = entityAt_[last];
        records_[hole] = records_[last];
        entityAt_[hole] = lastEntity;
        positionOf_[lastEntity] = hole;
        // Has to follow the line above: when the entity is itself the last one, that line writes
        // its entry again, and this one takes it out.
        positionOf_.erase(entity);
        entityAt_.erase(last);
        --size_;
    }

    // Throws std::out_of_range for an entity without a record.
    T& GetData(Entity entity) { return records_[positionOf_.at(entity)]; }

private:
    std::vector<T> records_;
    std::unordered_map<Entity, std::size_t> positionOf_;
    std::unordered_map<std::size_t, Entity> entityAt_;
    std::size_t size_ = 0;
};

// Signatures and membership live here apart from the component data, so callers pair InsertData
// with Add, and RemoveData with Remove.
struct BaselineWorld {
    static constexpr Signature kTransform{0x1};
    static constexpr Signature kRigidBody{0x4};
    static constexpr Signature kMotion = kTransform | kRigidBody;

    void Add(Entity entity, Signature bit) {
        signatures[entity] = signatures[entity] | bit;
        UpdateMembership(entity);
    }

    void Remove(Entity entity, Signature bit) {
        signatures[entity] = Signature(signatures[entity].Bits() & ~bit.Bits());
        UpdateMembership(entity);
    }

    void UpdateMembership(Entity entity) {
        // Both bits are needed: a signature of 0x1 masked with 0x5 gives 0x1 and leaves the set,
        // while 0x5 enters it. Repeating either call changes nothing.
        if ((signatures[entity] & kMotion) == kMotion) {
            motionEntities.insert(entity);
        } else {
            motionEntities.erase(entity);
        }
    }

    BaselineComponentArray<TransformComponent> transforms;
    BaselineComponentArray<RigidBodyComponent> rigidBodies;
    std::array<Signature, MAX_ENTITIES> signatures{};
    std::set<Entity> motionEntities;
};

void BM_Baseline_AddAndRemoveRigidBody(benchmark::State& state) {
    // On the heap, because the struct holds the signatures of all entities inline.
    auto world = std::make_unique<BaselineWorld>();
    for (Entity entity = 0; entity < kWorldSize; ++entity) {
        world->transforms.InsertData(entity, {});
        world->Add(entity, BaselineWorld::kTransform);
    }
    for (auto _ : state) {
        for (Entity entity = 0; entity < kWorldSize; ++entity) {
            world->rigidBodies.InsertData(entity, {});
            world->Add(entity, BaselineWorld::kRigidBody);
        }
        for (Entity entity = 0; entity < kWorldSize; ++entity) {
            world->rigidBodies.RemoveData(entity);
            world->Remove(entity, BaselineWorld::kRigidBody);
        }
    }
    ReportPerEntity(state);
}
BENCHMARK(BM_Baseline_AddAndRemoveRigidBody);

// Same velocity and frame time as BM_SystemPass, so the difference lies in walking the set and
// looking up each record through a hash map.
void BM_Baseline_SystemPass(benchmark::State& state) {
    auto world = std::make_unique<BaselineWorld>();
    for (Entity entity = 0; entity < kWorldSize; ++entity) {
        world->transforms.InsertData(entity, {});
        world->rigidBodies.InsertData(entity, {.Velocity = {1.0f, 2.0f}});
        world->Add(entity, BaselineWorld::kMotion);
    }
    for (auto _ : state) {
        for (Entity entity : world->motionEntities) {
            auto& transform = world->transforms.GetData(entity);
            const auto& body = world->rigidBodies.GetData(entity);
            transform.Position += body.Velocity * kFrameTime;
        }
        benchmark::ClobberMemory();
    }
    ReportPerEntity(state);
}
BENCHMARK(BM_Baseline_SystemPass);

}  // namespace
}  // namespace kelvane
