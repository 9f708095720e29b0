/*
 * Checks the ordered entity set and the system manager that keeps one such set per system. The set
 * is tested with fixed ids around multiples of 64 and then against std::set under random changes,
 * including changes made in the middle of a walk. The system tests change an entity's signature
 * and look at which systems' sets hold it afterwards.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "ecs/EntitySet.h"
#include "ecs/SystemManager.h"

namespace kelvane {
namespace {

std::vector<Entity> Walk(const EntitySet& set) {
    return {set.begin(), set.end()};
}

TEST(EcsEntitySet, WalksInAscendingOrderAcrossWordBoundaries) {
    EntitySet set;
    for (Entity entity : {9999u, 64u, 0u, 63u, 128u, 65u}) {
        EXPECT_TRUE(set.Insert(entity));
    }
    // A repeated insert returns false and leaves the size at 6.
    EXPECT_FALSE(set.Insert(64));
    EXPECT_EQ(set.Size(), 6u);
    EXPECT_EQ(Walk(set), (std::vector<Entity>{0, 63, 64, 65, 128, 9999}));
}

TEST(EcsEntitySet, ErasingDuringAWalkSkipsErasedIds) {
    EntitySet set;
    for (Entity entity : {2u, 5u, 70u, 71u, 300u}) {
        set.Insert(entity);
    }
    std::vector<Entity> visited;
    // At 5 the walk erases its own position and still moves on to 70; 71 is gone by then, so 300
    // comes next. The 2 stays in visited because it was seen before it was erased.
    for (Entity entity : set) {
        visited.push_back(entity);
        if (entity == 5) {
            set.Erase(5);   // the current one
            set.Erase(71);  // one not reached yet
            set.Erase(2);   // one already passed
        }
    }
    EXPECT_EQ(visited, (std::vector<Entity>{2, 5, 70, 300}));
    EXPECT_EQ(Walk(set), (std::vector<Entity>{70, 300}));
    EXPECT_EQ(set.Size(), 2u);
}

TEST(EcsEntitySet, MatchesStdSetUnderRandomInsertsAndErases) {
    EntitySet set;
    std::set<Entity> model;
    // The fixed seed repeats the same sequence on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(42);
    std::uniform_int_distribution<Entity> pickEntity(0, MAX_ENTITIES - 1);

    for (int round = 0; round < 20; ++round) {
        for (int step = 0; step < 500; ++step) {
            const Entity entity = pickEntity(random);
            if (random() % 3 == 0) {
                // The return values are compared as well: Erase is true only for a member, Insert
                // only for a newcomer.
                EXPECT_EQ(set.Erase(entity), model.erase(entity) == 1);
            } else {
                EXPECT_EQ(set.Insert(entity), model.insert(entity).second);
            }
        }
        ASSERT_EQ(Walk(set), std::vector<Entity>(model.begin(), model.end()));
        ASSERT_EQ(set.Size(), model.size());
    }
    set.Clear();
    EXPECT_TRUE(set.Empty());
    EXPECT_EQ(set.begin(), set.end());
}

// A walk that changes the set as it goes sees what a std::set walk would:
// each step goes to the first member past the current one, so ids erased
// ahead are skipped and ids inserted ahead are visited.
TEST(EcsEntitySet, AWalkThatChangesTheSetMatchesAStdSetWalk) {
    std::mt19937 random(7);
    // The narrow range makes random changes hit ids that are already members often enough to
    // matter.
    std::uniform_int_distribution<Entity> pickEntity(0, 299);
    for (int round = 0; round < 200; ++round) {
        EntitySet set;
        std::set<Entity> model;
        for (int i = 0; i < 40; ++i) {
            const Entity entity = pickEntity(random);
            set.Insert(entity);
            model.insert(entity);
        }
        std::vector<Entity> walked;
        std::vector<Entity> expected;
        auto next = model.begin();
        for (auto at = set.begin(); at != set.end(); ++at) {
            walked.push_back(*at);
            // Stops before next is dereferenced if the set's walk runs longer than the model's.
            ASSERT_NE(next, model.end());
            expected.push_back(*next);
            // Copied because erasing this id from the model would invalidate next.
            const Entity current = *next;
            // Sometimes the current one, sometimes the last, sometimes any.
            for (int change = static_cast<int>(random() % 3); change > 0; --change) {
                const int kind = static_cast<int>(random() % 4);
                // Kind 0 takes the current id, kind 1 the largest member, and kinds 2 and 3 a
                // random id that may not be a member.
                const Entity entity = kind == 0   ? current
                                      : kind == 1 ? *model.rbegin()
                                                  : pickEntity(random);
                if (random() % 2 == 0 && !model.empty()) {
                    set.Erase(entity);
                    model.erase(entity);
                } else {
                    set.Insert(entity);
                    model.insert(entity);
                }
            }
            // Searches by value, so it finds the right successor even if current was erased or new
            // ids were inserted just after it.
            next = model.upper_bound(current);
        }
        ASSERT_EQ(walked, expected) << "round " << round;
        ASSERT_EQ(Walk(set), std::vector<Entity>(model.begin(), model.end()));
    }
}

struct PhysicsSystem : System {
    void Update() override {}
};
struct RenderSystem : System {
    void Update() override {}
};

class EcsSystemManager : public testing::Test {
protected:
    // Must be declared before physics and render, since members are initialized in declaration
    // order and both call it.
    SystemManager manager;
    // Needs bits 0 and 2; render needs those and bit 15, so 0x8005 covers both systems while 0x5
    // covers only this one.
    std::shared_ptr<PhysicsSystem> physics = manager.RegisterSystem<PhysicsSystem>(Signature(0x5));
    std::shared_ptr<RenderSystem> render = manager.RegisterSystem<RenderSystem>(Signature(0x8005));
};

TEST_F(EcsSystemManager, EntityJoinsEverySystemItsSignatureCovers) {
    manager.EntitySignatureChanged(1, Signature(0x8005));
    EXPECT_TRUE(physics->entities.Contains(1));
    EXPECT_TRUE(render->entities.Contains(1));

    // 0x8001 lacks bit 2, which both systems need, so the entity has to leave both.
    manager.EntitySignatureChanged(1, Signature(0x8001));
    EXPECT_FALSE(physics->entities.Contains(1));
    EXPECT_FALSE(render->entities.Contains(1));
}

TEST(EcsSystemMembership, PartialMatchIsNotEnough) {
    SystemManager manager;
    auto system = manager.RegisterSystem<PhysicsSystem>(Signature(0x44));
    // 0x40 shares bit 6 with the required 0x44 but lacks bit 2.
    manager.EntitySignatureChanged(2, Signature(0x40));
    EXPECT_FALSE(system->entities.Contains(2));
    manager.EntitySignatureChanged(2, Signature(0x44));
    EXPECT_TRUE(system->entities.Contains(2));
}

TEST_F(EcsSystemManager, MembersAreWalkedInIdOrderWhateverTheJoinOrder) {
    for (Entity entity : {8u, 3u, 5u}) {
        manager.EntitySignatureChanged(entity, Signature(0x5));
    }
    EXPECT_EQ(Walk(physics->entities), (std::vector<Entity>{3, 5, 8}));
}

TEST_F(EcsSystemManager, DestroyedEntityLeavesEverySystem) {
    manager.EntitySignatureChanged(4, Signature(0x8005));
    manager.EntityDestroyed(4);
    EXPECT_TRUE(physics->entities.Empty());
    EXPECT_TRUE(render->entities.Empty());
}

TEST_F(EcsSystemManager, GetSystemReturnsTheRegisteredInstance) {
    EXPECT_EQ(manager.GetSystem<RenderSystem>(), render);
}

}  // namespace
}  // namespace kelvane
