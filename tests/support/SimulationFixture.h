#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeadlessEngineTest.h"
#include "core/Engine.h"
#include "ecs/components/Components.h"
#include "events/EventBus.h"
#include "events/Events.h"
#include "platform/FileSystem.h"
#include "world/BoundingBoxOps.h"

namespace kelvane::test {

// A headless engine shared by one suite, as in the program: the engine and
// the event tables are process-wide. Records the events the simulation
// publishes to systems that are not part of it.
class SimulationTest : public HeadlessEngineTest {
protected:
    static void SetUpTestSuite() {
        StartEngine("engine");
        Subscribe<DamageEvent>([](const DamageEvent& e) { damages.push_back(e); });
        Subscribe<EnemyDamageEvent>([](const EnemyDamageEvent& e) { enemyDamages.push_back(e); });
        Subscribe<PickupItemEvent>([](const PickupItemEvent& e) { pickups.push_back(e); });
        Subscribe<AnimationChange>([](const AnimationChange& e) { animations.push_back(e); });
    }

    void SetUp() override {
        Engine& engine = GetEngine();
        engine.world.ecs.DestroyAllEntities();
        engine.world.gameEntities.clear();
        engine.world.uiEntities.clear();
        engine.world.entityTypes.clear();
        engine.world.collisionPartition.Reset();
        engine.world.gameMap.collapsing = false;
        engine.world.playing = true;
        engine.world.paused = false;
        damages.clear();
        enemyDamages.clear();
        pickups.clear();
        animations.clear();
    }

    static EcsCore& Ecs() { return GetEngine().world.ecs; }
    static float Dt() { return GetEngine().world.clock.fixedDeltaTime; }

    // A game entity of the type, listed as the factory lists it.
    static Entity MakeEntity(int type, glm::vec2 position = {0.0f, 0.0f}) {
        const Entity entity = Ecs().CreateEntity();
        Ecs().AddComponent(entity, EntityComponent{.Type = type});
        Ecs().AddComponent(entity, TransformComponent{.Position = position});
        GetEngine().world.gameEntities.push_back(entity);
        GetEngine().world.entityTypes[entity] = type;
        return entity;
    }

    // A body with a collider box of the given edge, centred on its position.
    static Entity MakeBody(int type, glm::vec2 position, float size = 10.0f) {
        const Entity entity = MakeEntity(type, position);
        Ecs().AddComponent(entity, RigidBodyComponent{});
        ColliderComponent collider;
        collider.Box.Size = size;
        Ecs().AddComponent(entity, collider);
        return entity;
    }

    template <typename T>
    static T& Get(Entity entity) {
        return Ecs().GetComponent<T>(entity);
    }

    static glm::vec2 PositionOf(Entity entity) { return Get<TransformComponent>(entity).Position; }

    static bool IsListed(const std::vector<Entity>& list, Entity entity) {
        return std::find(list.begin(), list.end(), entity) != list.end();
    }

    static inline std::vector<DamageEvent> damages;
    static inline std::vector<EnemyDamageEvent> enemyDamages;
    static inline std::vector<PickupItemEvent> pickups;
    static inline std::vector<AnimationChange> animations;
};

}  // namespace kelvane::test
