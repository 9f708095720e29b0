// Systems and event handlers destroy entities while a system walks its own
// entities. Run under AddressSanitizer: a walk that used a destroyed entity's
// records, or an id destroyed twice, shows up here.

#include <set>

#include "SimulationFixture.h"
#include "systems/motion/CollisionSystem.h"
#include "systems/motion/ParentChildSystem.h"
#include "systems/presentation/AnimationSystem.h"
#include "world/EntityFactory.h"

namespace kelvane::test {
namespace {

// Subscribes handlers that destroy entities in the middle of a system's walk, and offers helpers
// that spread entities over the game and UI lists. Each test then checks that what should go has
// gone, and most of them also that no id was freed twice.
class DestroyWhileIteratingTest : public SimulationTest {
protected:
    // Runs once for the whole suite. Subscribing in SetUp would add the handlers again for each
    // test, and one hit would then try to destroy the same bodies several times.
    static void SetUpTestSuite() {
        SimulationTest::SetUpTestSuite();
        // Combat is not part of the simulation core; these stand in for its
        // handlers where they remove what was hit.
        Subscribe<DamageEvent>([](const DamageEvent& hit) {
            // The handler does not ask whether the bodies are alive, so it relies on the collision
            // walk not reporting a pair after one of its bodies has been destroyed.
            if (destroyOnHit) {
                DestroyGameEntity(GetEngine().world, hit.target);
                DestroyGameEntity(GetEngine().world, hit.source);
            }
        });
        Subscribe<PickupItemEvent>([](const PickupItemEvent& pickup) {
            if (destroyOnHit) {
                DestroyGameEntity(GetEngine().world, pickup.item);
            }
        });
    }

    void SetUp() override {
        SimulationTest::SetUp();
        // The flag is static, shared with the handlers, and would otherwise carry its value from
        // one test into the next.
        destroyOnHit = true;
    }

    static Entity MakeChild(Entity parent) {
        const Entity child = MakeEntity(EntityType::Object);
        Ecs().AddComponent(child, ParentChildComponent{.Parent = parent});
        return child;
    }

    static Entity MoveToUIList(Entity entity) {
        auto& game = GetEngine().world.gameEntities;
        // The entity must be in the game list: erasing the end iterator that a failed find returns
        // is undefined.
        game.erase(std::find(game.begin(), game.end(), entity));
        GetEngine().world.uiEntities.push_back(entity);
        return entity;
    }

    // Ids handed out twice would mean one was destroyed twice.
    static void ExpectFreshIdsAreDistinct() {
        // Draws every id that is still free, MAX_ENTITIES less the living ones. An id freed twice
        // would come out twice, and the second insert would report false. Afterwards no id is
        // left, so a test can create nothing more until the world is set up anew.
        std::set<Entity> ids;
        const std::uint32_t live = Ecs().GetLivingEntityCount();
        for (std::uint32_t i = live; i < MAX_ENTITIES; ++i) {
            EXPECT_TRUE(ids.insert(Ecs().CreateEntity()).second);
        }
    }

    static inline bool destroyOnHit = true;
};

// Removal goes one generation per update: the first takes the six children of the destroyed
// parent, the second the grandchildren whose own parents went in the first.
TEST_F(DestroyWhileIteratingTest, OrphansOfOneParentAreAllDestroyedEachThroughItsList) {
    const Entity parent = MakeEntity(EntityType::Enemy);
    std::vector<Entity> children;
    for (int i = 0; i < 6; ++i) {
        children.push_back(MakeChild(parent));
        // Children 1, 3 and 5 move to the UI list while 0, 2 and 4 stay in the game list, so
        // neighbouring orphans have to be removed through different lists.
        if (i % 2 == 1) {
            MoveToUIList(children.back());
        }
    }
    // Grandchildren become orphans only once their parent has gone.
    const Entity grandchild = MakeChild(children[0]);
    const Entity uiGrandchild = MoveToUIList(MakeChild(children[1]));

    DestroyGameEntity(GetEngine().world, parent);
    // Destroying the parent alone leaves its children alive; this update is what finds them
    // orphaned.
    Ecs().GetSystem<ParentChildSystem>()->Update();
    for (const Entity child : children) {
        EXPECT_FALSE(Ecs().IsAlive(child)) << child;
    }
    // Its parent was still alive when the first update looked for orphans, so it lasts until the
    // next one.
    EXPECT_TRUE(Ecs().IsAlive(grandchild));
    Ecs().GetSystem<ParentChildSystem>()->Update();
    EXPECT_FALSE(Ecs().IsAlive(grandchild));
    EXPECT_FALSE(Ecs().IsAlive(uiGrandchild));
    EXPECT_TRUE(GetEngine().world.uiEntities.empty());
    EXPECT_TRUE(GetEngine().world.gameEntities.empty());

    // Clearing the UI afterwards finds nothing left to destroy twice.
    for (const Entity leftover : std::vector<Entity>(GetEngine().world.uiEntities)) {
        // The loop walks a copy because destroying an entity changes the list it came from.
        DestroyUIEntity(GetEngine().world, leftover);
    }
    ExpectFreshIdsAreDistinct();
}

// Each hit destroys an enemy and the shot that struck it, while the other shots beside it may
// still be waiting for their turn in the same walk.
TEST_F(DestroyWhileIteratingTest, HitsThatDestroyBothBodiesLeaveTheCollisionWalkSound) {
    for (const bool partitioned : {false, true}) {
        // Called by hand because the id check at the end of the first round uses up every id; the
        // second round needs an empty world.
        SetUp();
        if (partitioned) {
            GetEngine().world.collisionPartition.SetBounds({-500.0f, -500.0f}, {500.0f, 500.0f});
        }
        std::vector<Entity> enemies;
        for (int i = 0; i < 30; ++i) {
            // Six columns and five rows, 12 apart: enemy 8 stands at column 2, row 1, which is
            // (24, 12). Its arrow lies 2 to the right and its tornado 2 to the left, so two shots
            // compete for each enemy.
            const glm::vec2 at{static_cast<float>(i % 6) * 12.0f,
                               static_cast<float>(i / 6) * 12.0f};
            enemies.push_back(MakeBody(EntityType::Enemy, at));
            MakeBody(EntityType::Arrow, at + glm::vec2{2.0f, 0.0f});
            MakeBody(EntityType::Tornado, at - glm::vec2{2.0f, 0.0f});
        }
        Ecs().GetSystem<CollisionSystem>()->Update();
        // Called between the two updates, after bodies have been destroyed, so it has to cope with
        // whatever the first walk left behind.
        GetEngine().world.collisionPartition.Collapse();
        Ecs().GetSystem<CollisionSystem>()->Update();
        for (const Entity enemy : enemies) {
            EXPECT_FALSE(Ecs().IsAlive(enemy)) << enemy << " partitioned " << partitioned;
        }
        ExpectFreshIdsAreDistinct();
    }
}

// The handler destroys each item as it is reported, while the query that found it is still going
// through its results.
TEST_F(DestroyWhileIteratingTest, PickUpsDestroyedDuringTheirOwnQueryAreSkippedAfterwards) {
    GetEngine().world.collisionPartition.SetBounds({-500.0f, -500.0f}, {500.0f, 500.0f});
    const Entity player = MakeBody(EntityType::Player, {0.0f, 0.0f});
    Ecs().SetPlayer(player);
    for (int i = 0; i < 25; ++i) {
        // Five by five items one unit apart, starting at the player's own position: item 7 lies at
        // (2, 1).
        MakeBody(EntityType::Interactable, {static_cast<float>(i % 5), static_cast<float>(i / 5)});
    }
    Ecs().GetSystem<CollisionSystem>()->Update();
    Publish(CollideInteractableEvent{player});
    // Exactly 25: a skipped item would give fewer, and an item reported again after its
    // destruction would give more.
    EXPECT_EQ(pickups.size(), 25u);
    EXPECT_EQ(GetEngine().world.gameEntities, std::vector<Entity>{player});
    EXPECT_EQ(GetEngine().world.collisionPartition.RootCount(), 0u);
}

TEST_F(DestroyWhileIteratingTest, SpritesDestroyedAtTheirEndGoOneStepAtATime) {
    auto& animations = *Ecs().GetSystem<AnimationSystem>();
    AnimationClip clip{EntityType::Particle, "Burst", "Assets\\Textures\\burst.png", {}};
    // Two frames of a sixtieth of a second, so the clip reaches its end within a few steps.
    clip.frames.assign(2, AnimationFrame{{0.0f, 0.0f}, {1.0f, 1.0f}, 1.0f / 60.0f});
    animations.Library().Add(clip);
    std::vector<Entity> bursts;
    for (int i = 0; i < 3; ++i) {
        bursts.push_back(MakeEntity(EntityType::Particle));
        Ecs().AddComponent(bursts.back(), RenderComponent{});
        Ecs().AddComponent(bursts.back(), TextureComponent{});
        Ecs().AddComponent(bursts.back(), AnimationComponent{.DestroyAtEnd = true});
        Publish(AnimationChange{bursts.back(), "Burst"});
    }
    // The middle burst goes to the UI list, so the system has to choose the right list for each
    // sprite it removes.
    MoveToUIList(bursts[1]);
    // Ten steps leave room for the two frames and then for one removal per step: 2 + 3 = 5.
    for (int step = 0; step < 10; ++step) {
        animations.Update();
    }
    for (const Entity burst : bursts) {
        EXPECT_FALSE(Ecs().IsAlive(burst)) << burst;
    }
    EXPECT_TRUE(GetEngine().world.uiEntities.empty());
    ExpectFreshIdsAreDistinct();
}

}  // namespace
}  // namespace kelvane::test
