/*
 * Checks how entity ids are handed out, freed and reused, and how the living count and signatures
 * follow. Free ids act as a queue that starts at 0 and takes a freed id at its back. Each test
 * builds its own manager and so starts with every id free.
 */
#include <gtest/gtest.h>

#include <set>

#include "ecs/EntityManager.h"

namespace kelvane {
namespace {

TEST(EcsEntityManager, HandsOutIdsInAscendingOrder) {
    EntityManager manager;
    EXPECT_EQ(manager.CreateEntity(), 0u);
    EXPECT_EQ(manager.CreateEntity(), 1u);
    EXPECT_EQ(manager.CreateEntity(), 2u);
    EXPECT_EQ(manager.GetLivingEntityCount(), 3u);
}

TEST(EcsEntityManager, FreedIdComesBackOnlyAfterEveryOtherId) {
    EntityManager manager;
    for (int i = 0; i < 3; ++i) {
        manager.CreateEntity();
    }
    manager.DestroyEntity(1);
    EXPECT_EQ(manager.GetLivingEntityCount(), 2u);
    // Gives 3 and not the freed 1, which now waits behind all the ids not used yet.
    EXPECT_EQ(manager.CreateEntity(), 3u);
    EXPECT_EQ(manager.CreateEntity(), 4u);
    for (Entity expected = 5; expected < MAX_ENTITIES; ++expected) {
        ASSERT_EQ(manager.CreateEntity(), expected);
    }
    EXPECT_EQ(manager.CreateEntity(), 1u);
    EXPECT_EQ(manager.GetLivingEntityCount(), MAX_ENTITIES);
}

TEST(EcsEntityManager, DestroyClearsTheSignatureAtOnce) {
    EntityManager manager;
    const Entity entity = manager.CreateEntity();
    manager.SetSignature(entity, Signature(0x5));
    manager.DestroyEntity(entity);
    EXPECT_TRUE(manager.GetSignature(entity).None());
    EXPECT_FALSE(manager.IsAlive(entity));
}

TEST(EcsEntityManager, LastIdCanBeDestroyed) {
    EntityManager manager;
    // The id was never created; a signature can be set on any id in range, and destroying the id
    // still clears it.
    manager.SetSignature(MAX_ENTITIES - 1, Signature(0x1));
    manager.DestroyEntity(MAX_ENTITIES - 1);
    EXPECT_TRUE(manager.GetSignature(MAX_ENTITIES - 1).None());
}

// Queuing a non-live id again would let two entities share it.
TEST(EcsEntityManager, DestroyingNonLiveIdsNeverDuplicatesAnId) {
    EntityManager manager;
    const Entity live = manager.CreateEntity();
    manager.DestroyEntity(live);
    manager.DestroyEntity(live);
    manager.DestroyEntity(7);
    manager.DestroyEntity(7);
    EXPECT_EQ(manager.GetLivingEntityCount(), 0u);

    // A set drops repeats, so an id handed out twice would leave it smaller than MAX_ENTITIES.
    std::set<Entity> handedOut;
    for (Entity i = 0; i < MAX_ENTITIES; ++i) {
        handedOut.insert(manager.CreateEntity());
    }
    EXPECT_EQ(handedOut.size(), MAX_ENTITIES);
    EXPECT_EQ(manager.GetLivingEntityCount(), MAX_ENTITIES);
}

TEST(EcsEntityManager, ResetAfterDestroyingAllStartsAtZero) {
    EntityManager manager;
    for (int i = 0; i < 50; ++i) {
        manager.CreateEntity();
    }
    // Covers the 50 live ids and all those never created, so the resets start from a manager with
    // nothing alive.
    for (Entity entity = 0; entity < MAX_ENTITIES; ++entity) {
        manager.DestroyEntity(entity);
    }
    manager.ResetLivingCount();
    manager.ResetFreeQueue();
    EXPECT_EQ(manager.CreateEntity(), 0u);
    EXPECT_EQ(manager.CreateEntity(), 1u);
    EXPECT_EQ(manager.GetLivingEntityCount(), 2u);
}

}  // namespace
}  // namespace kelvane
