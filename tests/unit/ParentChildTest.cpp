/*
 * Checks how ParentChildSystem ties a child's position to its parent's, in play and while editing.
 * MakeChild builds the linked entities, then the tests run Update or LinkChildren by hand and look
 * at positions, offsets or the world's entity lists. In play the offset decides the position;
 * while editing, the position decides the offset. A parent may stand in gameEntities or in
 * uiEntities, and an orphan has to leave whichever of the two holds it.
 */
#include "SimulationFixture.h"
#include "systems/motion/ParentChildSystem.h"
#include "world/EntityFactory.h"

namespace kelvane::test {
namespace {

class ParentChildTest : public SimulationTest {
protected:
    static ParentChildSystem& Links() { return *Ecs().GetSystem<ParentChildSystem>(); }

    static Entity MakeChild(Entity parent, glm::vec2 offset, glm::vec2 position = {0.0f, 0.0f}) {
        const Entity child = MakeEntity(EntityType::Object, position);
        Ecs().AddComponent(child, ParentChildComponent{.Parent = parent, .Offset = offset});
        return child;
    }
};

TEST_F(ParentChildTest, WhilePlayingChildrenFollowTheirParentAtTheirOffset) {
    const Entity owner = MakeEntity(EntityType::Enemy, {100.0f, 200.0f});
    const Entity shadow = MakeChild(owner, {0.0f, -40.0f});
    const Entity loose = MakeChild(kNoEntity, {5.0f, 5.0f}, {7.0f, 7.0f});
    Links().Update();
    EXPECT_EQ(PositionOf(shadow), glm::vec2(100.0f, 160.0f));
    Get<TransformComponent>(owner).Position = {130.0f, 200.0f};
    Links().Update();
    // The child only catches up on the next Update: the owner's step from x 100 to 130 moves the
    // shadow as far, while y stays at 200 - 40 = 160.
    EXPECT_EQ(PositionOf(shadow), glm::vec2(130.0f, 160.0f));
    EXPECT_EQ(PositionOf(loose), glm::vec2(7.0f, 7.0f)) << "no parent: never moved";
}

TEST_F(ParentChildTest, WhileEditingTheOffsetFollowsTheChildUnlessLocked) {
    GetEngine().world.playing = false;
    const Entity owner = MakeEntity(EntityType::Enemy, {100.0f, 200.0f});
    const Entity shadow = MakeChild(owner, {0.0f, -40.0f}, {100.0f, 140.0f});
    const Entity locked = MakeChild(owner, {0.0f, -40.0f}, {100.0f, 140.0f});
    Get<ParentChildComponent>(locked).OffsetLocked = true;
    Links().Update();
    // Child minus parent: (100 - 100, 140 - 200) = (0, -60). The locked child stands at the same
    // place but keeps its -40.
    EXPECT_EQ(Get<ParentChildComponent>(shadow).Offset, glm::vec2(0.0f, -60.0f));
    EXPECT_EQ(Get<ParentChildComponent>(locked).Offset, glm::vec2(0.0f, -40.0f));

    GetEngine().world.playing = true;
    Links().Update();
    EXPECT_EQ(PositionOf(shadow), glm::vec2(100.0f, 140.0f)) << "play keeps the edited place";
}

TEST_F(ParentChildTest, OrphansAreDestroyedThroughTheListThatHoldsThem) {
    for (const bool editing : {false, true}) {
        SetUp();
        GetEngine().world.playing = !editing;
        const Entity owner = MakeEntity(EntityType::Enemy);
        const Entity gameChild = MakeChild(owner, {1.0f, 0.0f});
        const Entity uiChild = MakeChild(owner, {2.0f, 0.0f});
        // Moves uiChild to the UI list. It was listed last by MakeChild just above, so pop_back
        // takes out the right entity only while nothing is created in between.
        GetEngine().world.gameEntities.pop_back();
        GetEngine().world.uiEntities.push_back(uiChild);
        // Its own parent stays alive, so it shows that only children of the destroyed owner go.
        const Entity survivor = MakeChild(MakeEntity(EntityType::Enemy), {3.0f, 0.0f});

        DestroyGameEntity(GetEngine().world, owner);
        Links().Update();
        EXPECT_FALSE(Ecs().IsAlive(gameChild)) << editing;
        EXPECT_FALSE(Ecs().IsAlive(uiChild)) << editing;
        EXPECT_FALSE(IsListed(GetEngine().world.gameEntities, gameChild));
        EXPECT_FALSE(IsListed(GetEngine().world.uiEntities, uiChild));
        EXPECT_TRUE(IsListed(GetEngine().world.gameEntities, survivor));
        EXPECT_EQ(GetEngine().world.entityTypes.count(uiChild), 0u);
    }
}

TEST_F(ParentChildTest, UIParentsCountAsAlive) {
    const Entity panel = MakeEntity(EntityType::UIObject, {10.0f, 10.0f});
    // The panel is the only entity so far, so this unlists it before it joins the UI list.
    GetEngine().world.gameEntities.pop_back();
    GetEngine().world.uiEntities.push_back(panel);
    const Entity label = MakeChild(panel, {0.0f, 5.0f});
    Links().Update();
    EXPECT_TRUE(Ecs().IsAlive(label));
    EXPECT_EQ(PositionOf(label), glm::vec2(10.0f, 15.0f));
}

TEST_F(ParentChildTest, TheLinkPassPlacesChildrenAndSkipsMissingParents) {
    const Entity owner = MakeEntity(EntityType::Enemy, {50.0f, 50.0f});
    const Entity shadow = MakeChild(owner, {0.0f, -10.0f});
    // An id that belongs to no entity here, unlike kNoEntity, which means no link at all. Both
    // must leave the child where it stands.
    const Entity stale = MakeChild(9999, {0.0f, -10.0f}, {1.0f, 1.0f});
    const Entity orphan = MakeChild(kNoEntity, {0.0f, -10.0f}, {2.0f, 2.0f});
    Links().LinkChildren();
    EXPECT_EQ(PositionOf(shadow), glm::vec2(50.0f, 40.0f));
    EXPECT_EQ(PositionOf(stale), glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(PositionOf(orphan), glm::vec2(2.0f, 2.0f));
}

}  // namespace
}  // namespace kelvane::test
