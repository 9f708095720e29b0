/*
 * Tests the packed storage of component records and the manager that holds one array per
 * registered type. An array keeps its records side by side from position 0, with a matching list
 * of owners and a way from an entity to its position. Inserting, removing and clearing must keep
 * these three in step, which the tests check by hand-made cases and by random changes against a
 * map.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "ecs/ComponentArray.h"
#include "ecs/ComponentManager.h"

namespace kelvane {
namespace {

struct Health {
    // The manager reports this name for the type in GetComponentNames.
    static constexpr std::string_view kName = "Health";
    int Points = 0;
};

struct Speed {
    static constexpr std::string_view kName = "Speed";
    float Value = 0.0f;
};

TEST(EcsComponentArray, RemovalMovesTheLastRecordIntoTheHole) {
    ComponentArray<Health> array;
    array.InsertData(5, {50});
    array.InsertData(7, {70});
    array.InsertData(9, {90});

    // Entities 5, 7 and 9 stand at positions 0, 1 and 2. Removing 5 moves the last record, that of
    // 9, to position 0, while 7 stays where it is; positions are therefore not stable across a
    // removal.
    array.RemoveData(5);

    EXPECT_EQ(array.Size(), 2u);
    EXPECT_FALSE(array.HasData(5));
    EXPECT_EQ(array.PositionOf(9), 0u);
    EXPECT_EQ(array.Entities()[0], 9u);
    EXPECT_EQ(array.Records()[0].Points, 90);
    EXPECT_EQ(array.GetData(7).Points, 70);
}

TEST(EcsComponentArray, RemovingTheOnlyRecordLeavesItEmpty) {
    ComponentArray<Health> array;
    array.InsertData(3, {30});
    array.RemoveData(3);
    EXPECT_EQ(array.Size(), 0u);
    EXPECT_FALSE(array.HasData(3));
    EXPECT_EQ(array.PositionOf(3), ComponentArray<Health>::kNoPosition);
    EXPECT_TRUE(array.Entities().empty());
}

TEST(EcsComponentArray, ClearAllForgetsOwnersAndRefillsFromPositionZero) {
    ComponentArray<Health> array;
    for (Entity entity : {1u, 2u, 3u}) {
        array.InsertData(entity, {static_cast<int>(entity)});
    }
    array.ClearAll();
    EXPECT_EQ(array.Size(), 0u);
    EXPECT_FALSE(array.HasData(1));

    // Entity 2 was at position 1 before the clear. It must now get position 0, with no trace of
    // its old place.
    array.InsertData(2, {200});
    EXPECT_EQ(array.PositionOf(2), 0u);
    EXPECT_EQ(array.GetData(2).Points, 200);
    EXPECT_EQ(array.Size(), 1u);
}

TEST(EcsComponentArray, EntityDestroyedIgnoresEntitiesWithoutARecord) {
    ComponentArray<Health> array;
    array.InsertData(4, {40});
    // Neither 8 nor kNoEntity owns a record here, and the call must pass over both without
    // touching the record of 4.
    array.EntityDestroyed(8);
    array.EntityDestroyed(kNoEntity);
    EXPECT_EQ(array.Size(), 1u);
    array.EntityDestroyed(4);
    EXPECT_EQ(array.Size(), 0u);
}

// Random inserts and removes against a map: every live record must stay
// reachable with its own value, packed at the front with matching owners.
TEST(EcsComponentArray, StaysConsistentWithAMapUnderRandomChurn) {
    ComponentArray<Health> array;
    std::map<Entity, int> model;
    // A fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937 random(1234);
    // 5000 steps over 200 ids touch an id 25 times on average, so ids are inserted again after
    // removal many times.
    std::uniform_int_distribution<Entity> pickEntity(0, 199);

    for (int step = 0; step < 5000; ++step) {
        const Entity entity = pickEntity(random);
        // The map decides the action: an entity is removed only while it has a record and inserted
        // only while it has none.
        if (model.contains(entity)) {
            array.RemoveData(entity);
            model.erase(entity);
        } else {
            array.InsertData(entity, {step});
            model[entity] = step;
        }
    }

    ASSERT_EQ(array.Size(), model.size());
    for (const auto& [entity, points] : model) {
        EXPECT_EQ(array.GetData(entity).Points, points);
    }
    for (std::size_t position = 0; position < array.Size(); ++position) {
        const Entity owner = array.Entities()[position];
        EXPECT_EQ(array.PositionOf(owner), position);
        EXPECT_EQ(array.Records()[position].Points, model.at(owner));
    }
}

TEST(EcsComponentManager, GivesTypesBitsAndNamesInRegistrationOrder) {
    ComponentManager manager;
    manager.RegisterComponent<Health>();
    manager.RegisterComponent<Speed>();

    EXPECT_EQ(manager.GetComponentType<Health>(), 0);
    EXPECT_EQ(manager.GetComponentType<Speed>(), 1);
    // Speed is the second type, index 1, so its signature is 1 << 1 = 0x2.
    EXPECT_EQ(manager.GetComponentSignature<Speed>(), Signature(0x2));
    EXPECT_EQ(manager.GetComponentNames(), (std::vector<std::string_view>{"Health", "Speed"}));
}

TEST(EcsComponentManager, EntityDestroyedReachesEveryArray) {
    ComponentManager manager;
    manager.RegisterComponent<Health>();
    manager.RegisterComponent<Speed>();
    manager.AddComponent(3, Health{30});
    manager.AddComponent(3, Speed{1.5f});
    manager.AddComponent(4, Health{40});

    // The reference gives access to the stored record: 40 becomes 41, and the value must survive
    // when removing entity 3 closes the gap in the array.
    manager.GetComponent<Health>(4).Points += 1;
    manager.EntityDestroyed(3);

    EXPECT_FALSE(manager.GetComponentArray<Health>().HasData(3));
    EXPECT_FALSE(manager.GetComponentArray<Speed>().HasData(3));
    EXPECT_EQ(manager.GetComponent<Health>(4).Points, 41);
}

}  // namespace
}  // namespace kelvane
