#include <gtest/gtest.h>

#include "ecs/EcsCore.h"
#include "ecs/RegisterComponents.h"
#include "ecs/components/Components.h"

namespace kelvane {
namespace {

struct MotionSystem : System {
    void Update() override {}
};

// All twenty components and a system over Transform and RigidBody (0x5).
class EcsCoreTest : public testing::Test {
protected:
    EcsCoreTest() {
        RegisterAllComponents(ecs);
        motion = ecs.RegisterSystem<MotionSystem>(ecs.GetComponentSignature<TransformComponent>() |
                                                  ecs.GetComponentSignature<RigidBodyComponent>());
    }

    EcsCore ecs;
    std::shared_ptr<MotionSystem> motion;
};

TEST_F(EcsCoreTest, SystemMembershipFollowsComponents) {
    const Entity entity = ecs.CreateEntity();
    ecs.AddComponent(entity, TransformComponent{.Position = {3.0f, 4.0f}});
    EXPECT_FALSE(motion->entities.Contains(entity));

    ecs.AddComponent(entity, RigidBodyComponent{});
    EXPECT_TRUE(motion->entities.Contains(entity));

    ecs.RemoveComponent<RigidBodyComponent>(entity);
    EXPECT_FALSE(motion->entities.Contains(entity));
    EXPECT_FALSE(ecs.HasComponent<RigidBodyComponent>(entity));
    EXPECT_EQ(ecs.GetComponent<TransformComponent>(entity).Position, glm::vec2(3.0f, 4.0f));
}

TEST_F(EcsCoreTest, HasAnyComponentNeedsOneSharedBitAndARealId) {
    const Entity entity = ecs.CreateEntity();
    ecs.AddComponent(entity, TransformComponent{});
    const Signature transform = ecs.GetComponentSignature<TransformComponent>();
    const Signature rigidBody = ecs.GetComponentSignature<RigidBodyComponent>();

    struct Case {
        Entity entity;
        Signature mask;
        bool expected;
    };
    const Case cases[] = {
        {entity, rigidBody, false},       {entity, transform | rigidBody, true},
        {entity, Signature(), false},     {kNoEntity, transform, false},
        {MAX_ENTITIES, transform, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ecs.HasAnyComponent(c.entity, c.mask), c.expected)
            << "entity " << c.entity << " mask " << c.mask.Bits();
    }
}

TEST_F(EcsCoreTest, DestroyEntityRemovesItEverywhere) {
    const Entity kept = ecs.CreateEntity();
    const Entity doomed = ecs.CreateEntity();
    for (Entity entity : {kept, doomed}) {
        ecs.AddComponent(entity, TransformComponent{});
        ecs.AddComponent(entity, RigidBodyComponent{});
    }

    ecs.DestroyEntity(doomed);

    EXPECT_FALSE(ecs.IsAlive(doomed));
    EXPECT_FALSE(ecs.HasComponent<TransformComponent>(doomed));
    EXPECT_FALSE(ecs.GetComponentArray<RigidBodyComponent>().HasData(doomed));
    EXPECT_FALSE(motion->entities.Contains(doomed));
    EXPECT_TRUE(motion->entities.Contains(kept));
    EXPECT_EQ(ecs.GetLivingEntityCount(), 1u);
}

TEST_F(EcsCoreTest, DestroyingAnEntityWithoutComponentsOnlyFreesTheId) {
    const Entity other = ecs.CreateEntity();
    ecs.AddComponent(other, TransformComponent{});
    const Entity bare = ecs.CreateEntity();

    ecs.DestroyEntity(bare);

    EXPECT_FALSE(ecs.IsAlive(bare));
    EXPECT_EQ(ecs.GetLivingEntityCount(), 1u);
    EXPECT_EQ(ecs.GetComponentArray<TransformComponent>().Size(), 1u);
}

TEST_F(EcsCoreTest, DestroyAllEntitiesLeavesNothingAndRestartsIdsAtZero) {
    for (int i = 0; i < 20; ++i) {
        const Entity entity = ecs.CreateEntity();
        ecs.AddComponent(entity, TransformComponent{});
        ecs.AddComponent(entity, RigidBodyComponent{});
    }
    ecs.DestroyEntity(4);
    // Records on an id that was never created go too.
    ecs.AddComponent(500, EntityComponent{});

    ecs.DestroyAllEntities();

    EXPECT_TRUE(motion->entities.Empty());
    EXPECT_EQ(ecs.GetComponentArray<TransformComponent>().Size(), 0u);
    EXPECT_EQ(ecs.GetComponentArray<EntityComponent>().Size(), 0u);
    EXPECT_FALSE(ecs.HasAnyComponent(500, Signature(~0u)));
    EXPECT_EQ(ecs.GetLivingEntityCount(), 0u);
    EXPECT_EQ(ecs.CreateEntity(), 0u);
    EXPECT_EQ(ecs.CreateEntity(), 1u);
    EXPECT_EQ(ecs.GetLivingEntityCount(), 2u);
}

TEST_F(EcsCoreTest, IsAliveOnlyForCreatedAndNotDestroyedIds) {
    const Entity entity = ecs.CreateEntity();
    EXPECT_TRUE(ecs.IsAlive(entity));
    EXPECT_FALSE(ecs.IsAlive(entity + 1));
    EXPECT_FALSE(ecs.IsAlive(kNoEntity));
    ecs.DestroyEntity(entity);
    EXPECT_FALSE(ecs.IsAlive(entity));
}

TEST_F(EcsCoreTest, InitStartsOverWithNothingRegistered) {
    ecs.CreateEntity();
    ecs.Init();
    EXPECT_TRUE(ecs.GetComponentNames().empty());
    EXPECT_EQ(ecs.GetLivingEntityCount(), 0u);
    EXPECT_EQ(ecs.CreateEntity(), 0u);

    ecs.RegisterComponent<RigidBodyComponent>();
    EXPECT_EQ(ecs.GetComponentType<RigidBodyComponent>(), 0);
}

}  // namespace
}  // namespace kelvane
