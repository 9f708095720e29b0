/*
 * Tests the ECS core as a whole: entity ids, component records and the membership lists of systems
 * have to agree after each kind of change. The fixture registers the components first and then a
 * system, whose signature is built from the component bits. Adding or removing a component updates
 * the entity's signature, and that decides which systems list the entity. One test repeats this
 * with thousands of random changes and compares the lists with sets worked out separately.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "ecs/EcsCore.h"
#include "ecs/RegisterComponents.h"
#include "ecs/components/Components.h"

namespace kelvane {
namespace {

// The tests look at which entities a system lists, so its update has nothing to do.
struct MotionSystem : System {
    void Update() override {}
};

// All twenty components and a system over Transform and RigidBody (0x5).
class EcsCoreTest : public testing::Test {
protected:
    EcsCoreTest() {
        // Must come before the system: the signatures used below depend on the bits handed out
        // here. Transform has index 0 and RigidBody index 2, which gives 0x1 | 0x4 = 0x5.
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
    // Transform alone covers one of the two required bits, which is not enough for membership.
    EXPECT_FALSE(motion->entities.Contains(entity));

    ecs.AddComponent(entity, RigidBodyComponent{});
    EXPECT_TRUE(motion->entities.Contains(entity));

    ecs.RemoveComponent<RigidBodyComponent>(entity);
    EXPECT_FALSE(motion->entities.Contains(entity));
    EXPECT_FALSE(ecs.HasComponent<RigidBodyComponent>(entity));
    // Losing the rigid body must not disturb the other record of the same entity.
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
    // The entity has Transform alone. A mask with that bit and another one matches, since one
    // shared bit is enough, while an empty mask shares nothing. kNoEntity and MAX_ENTITIES are not
    // usable ids and must give false even for a mask that a real entity would match.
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
    // Both entities get the same components, so a removal that hit the wrong one would show in the
    // checks for the kept entity.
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

struct RenderLikeSystem : System {
    void Update() override {}
};
struct EverythingSystem : System {
    void Update() override {}
};

// Adding, removing and destroying touch only the systems concerned; whatever
// the order of changes, each system lists exactly the live entities whose
// components cover its signature (a system requiring nothing lists every
// entity that has had a component).
TEST_F(EcsCoreTest, SystemsListExactlyTheEntitiesTheirSignaturesCoverUnderChurn) {
    const Signature render = ecs.GetComponentSignature<TransformComponent>() |
                             ecs.GetComponentSignature<RenderComponent>();
    const auto renderLike = ecs.RegisterSystem<RenderLikeSystem>(render);
    // An empty signature is covered by anything, but an entity gets onto this list with its first
    // component change, not when it is created.
    const auto everything = ecs.RegisterSystem<EverythingSystem>(Signature{});
    const Signature motionSignature = ecs.GetComponentSignature<TransformComponent>() |
                                      ecs.GetComponentSignature<RigidBodyComponent>();
    // The fixed seed makes the same run of changes come back each time.
    std::mt19937 random(3);
    std::vector<Entity> live;
    std::set<Entity> touched;
    for (int step = 0; step < 4000; ++step) {
        // Of eight equally likely actions, 0 creates, 1 destroys and two each toggle Transform,
        // RigidBody and Render. Creation thus keeps pace with destruction while most steps change
        // components.
        const int action = static_cast<int>(random() % 8);
        // An empty list forces a creation, as the modulo below would otherwise divide by zero.
        if (action == 0 || live.empty()) {
            live.push_back(ecs.CreateEntity());
            continue;
        }
        const std::size_t index = random() % live.size();
        const Entity entity = live[index];
        // Removes the component if the entity has it and adds it if not, so neither call is made
        // in the wrong state. The component type is deduced from the record passed in.
        const auto toggle = [&]<typename T>(T record) {
            if (ecs.HasComponent<T>(entity)) {
                ecs.RemoveComponent<T>(entity);
            } else {
                ecs.AddComponent(entity, record);
            }
            // Recorded on removal as well: an entity that has lost its last component still
            // belongs to the system that requires nothing.
            touched.insert(entity);
        };
        switch (action) {
            case 1:
                ecs.DestroyEntity(entity);
                live.erase(live.begin() + static_cast<std::ptrdiff_t>(index));
                // A destroyed id may be handed out again. The new entity must not count as touched
                // before it gets a component of its own.
                touched.erase(entity);
                break;
            case 2:
            case 3:
                toggle(TransformComponent{});
                break;
            case 4:
            case 5:
                toggle(RigidBodyComponent{});
                break;
            default:
                toggle(RenderComponent{});
                break;
        }
    }
    std::set<Entity> expectMotion, expectRender;
    for (const Entity entity : live) {
        // For each of the three components, either the entity has it or the signature does not ask
        // for it. Working this out from HasComponent keeps the expected sets independent of the
        // systems' own lists.
        const auto covers = [&](Signature required) {
            return (ecs.HasComponent<TransformComponent>(entity) ||
                    !(required & ecs.GetComponentSignature<TransformComponent>()).Bits()) &&
                   (ecs.HasComponent<RigidBodyComponent>(entity) ||
                    !(required & ecs.GetComponentSignature<RigidBodyComponent>()).Bits()) &&
                   (ecs.HasComponent<RenderComponent>(entity) ||
                    !(required & ecs.GetComponentSignature<RenderComponent>()).Bits());
        };
        if (covers(motionSignature)) {
            expectMotion.insert(entity);
        }
        if (covers(render)) {
            expectRender.insert(entity);
        }
    }
    // Copying into a std::set compares membership alone, whatever order the system keeps its
    // entities in.
    const auto members = [](const EntitySet& set) {
        return std::set<Entity>(set.begin(), set.end());
    };
    EXPECT_EQ(members(motion->entities), expectMotion);
    EXPECT_EQ(members(renderLike->entities), expectRender);
    EXPECT_EQ(members(everything->entities), touched);
}

TEST_F(EcsCoreTest, DestroyingAnEntityWithoutComponentsOnlyFreesTheId) {
    const Entity other = ecs.CreateEntity();
    ecs.AddComponent(other, TransformComponent{});
    const Entity bare = ecs.CreateEntity();

    // There are no records to remove here, and the other entity's transform must stay in its
    // array.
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
    // Leaves a freed id among the twenty, 0 to 19. After the full clear, new ids must start at 0
    // again and not with the freed 4.
    ecs.DestroyEntity(4);
    // Records on an id that was never created go too.
    ecs.AddComponent(500, EntityComponent{});

    ecs.DestroyAllEntities();

    EXPECT_TRUE(motion->entities.Empty());
    EXPECT_EQ(ecs.GetComponentArray<TransformComponent>().Size(), 0u);
    EXPECT_EQ(ecs.GetComponentArray<EntityComponent>().Size(), 0u);
    // A mask with every bit set would find any leftover component bit on this id, not just the one
    // added.
    EXPECT_FALSE(ecs.HasAnyComponent(500, Signature(~0u)));
    EXPECT_EQ(ecs.GetLivingEntityCount(), 0u);
    EXPECT_EQ(ecs.CreateEntity(), 0u);
    EXPECT_EQ(ecs.CreateEntity(), 1u);
    EXPECT_EQ(ecs.GetLivingEntityCount(), 2u);
}

TEST_F(EcsCoreTest, IsAliveOnlyForCreatedAndNotDestroyedIds) {
    const Entity entity = ecs.CreateEntity();
    EXPECT_TRUE(ecs.IsAlive(entity));
    // The following id has not been created yet; being within range does not make it alive.
    EXPECT_FALSE(ecs.IsAlive(entity + 1));
    EXPECT_FALSE(ecs.IsAlive(kNoEntity));
    ecs.DestroyEntity(entity);
    EXPECT_FALSE(ecs.IsAlive(entity));
}

TEST_F(EcsCoreTest, InitStartsOverWithNothingRegistered) {
    ecs.CreateEntity();
    // Unlike DestroyAllEntities, this also forgets the registered components, so they have to be
    // registered again before use.
    ecs.Init();
    EXPECT_TRUE(ecs.GetComponentNames().empty());
    EXPECT_EQ(ecs.GetLivingEntityCount(), 0u);
    EXPECT_EQ(ecs.CreateEntity(), 0u);

    ecs.RegisterComponent<RigidBodyComponent>();
    // RigidBody had index 2 in the fixture. As the first type registered after the restart it now
    // gets 0, so indices and signatures from before must not be kept.
    EXPECT_EQ(ecs.GetComponentType<RigidBodyComponent>(), 0);
}

}  // namespace
}  // namespace kelvane
