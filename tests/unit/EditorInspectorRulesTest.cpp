/*
 * Checks the rules behind the inspector on a bare World, without an engine: which components are
 * offered, when one may be added or erased, how entities are labelled and deleted, and what a
 * duplicate takes over. Make creates the entity, and the rule functions change the world and
 * mostly answer with a message. The messages are compared word for word, because they are how the
 * designer learns which rule refused. The checks of the world beside them show that the message
 * and the change agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecs/RegisterComponents.h"
#include "ecs/components/Components.h"
#include "editor/ComponentRules.h"
#include "editor/EntityDuplication.h"
#include "editor/EntityLabels.h"
#include "world/EntityFactory.h"
#include "world/World.h"

using namespace kelvane;

namespace {

class EditorRulesTest : public testing::Test {
protected:
    // The component types are registered before a test can create an entity, since the entities
    // made here get components at once.
    EditorRulesTest() { RegisterAllComponents(world.ecs); }

    // The rigid body is optional because several rules ask for one first, and both cases have to
    // be set up.
    Entity Make(int type, bool rigidBody = false) {
        const Entity entity = CreateGameEntity(world, type);
        if (rigidBody) {
            world.ecs.AddComponent(entity, RigidBodyComponent{});
        }
        return entity;
    }

    World world;
};

TEST_F(EditorRulesTest, OffersTheComponentsInTheInspectorsOrderWithoutTheEntityRecord) {
    const std::vector<std::string_view> expected = {"TransformComponent",
                                                    "ColliderComponent",
                                                    "ScriptComponent",
                                                    "RigidBodyComponent",
                                                    "GridComponent",
                                                    "RenderComponent",
                                                    "MovementComponent",
                                                    "AnimationComponent",
                                                    "PlayerCombatComponent",
                                                    "AIComponent",
                                                    "TextureComponent",
                                                    "PointLightComponent",
                                                    "AudioComponent",
                                                    "EnemyCombatComponent",
                                                    "InteractableComponent",
                                                    "ParentChildComponent",
                                                    "ParticleEmitterComponent",
                                                    "SliderComponent",
                                                    "FontComponent"};
    // The order is part of the check, so a new component has to be put in the same place in both
    // lists. EntityComponent is left out: it is the entity's own record and not something to add.
    const auto offered = OfferedComponentNames();
    EXPECT_EQ(std::vector<std::string_view>(offered.begin(), offered.end()), expected);
}

// Each row gives an entity's type, whether it has a rigid body, the component asked for and the
// answer. When several rules would refuse, only the first one's message is returned: a Player
// without a rigid body that asks for AI hears about the body, and hears about the type only once
// it has one.
TEST_F(EditorRulesTest, AddComponentAppliesItsRulesInOrderAndTheFirstFailureSpeaks) {
    struct Row {
        int type;
        bool rigidBody;
        const char* component;
        std::string message;
    };
    const std::vector<Row> rows = {
        {EntityType::Enemy, false, "MovementComponent", "Entity needs RigidBody Component first."},
        {EntityType::Player, true, "AIComponent", "Only for Enemy-Type entities."},
        // The rigid body is asked for before the type.
        {EntityType::Player, false, "AIComponent", "Entity needs RigidBody Component first."},
        {EntityType::Wall, false, "EnemyCombatComponent",
         "Entity needs RigidBody Component first."},
        {EntityType::Enemy, true, "AIComponent", "AI component added to current entity."},
        {EntityType::Enemy, true, "EnemyCombatComponent",
         "Enemy Combat component added to current entity."},
        {EntityType::Enemy, false, "PlayerCombatComponent", "Only for Player-Type entities."},
        {EntityType::Player, false, "PlayerCombatComponent",
         "Player combat component added to current entity."},
        {EntityType::GameFont, false, "FontComponent", "Font component added to current entity."},
        {EntityType::Wall, false, "FontComponent", "Only Font-Type entities!"},
        {EntityType::UIObject, false, "SliderComponent",
         "Slider component added to current entity."},
        {EntityType::Font, false, "SliderComponent", "Only UIObject-Type entities!"},
        {EntityType::Wall, false, "TransformComponent",
         "Current entity already has this component!"},
        {EntityType::Wall, false, "GridComponent", "Grid component added to current entity."},
        {EntityType::Wall, false, "ParticleEmitterComponent",
         "ParticleEmitter component added to current entity."},
    };
    // Each row gets a new entity, so a component added by one row cannot make a later one answer
    // that it is already there.
    for (const Row& row : rows) {
        // Names the row in a failure, for example "Wall + GridComponent".
        SCOPED_TRACE(std::string(EntityTypeName(row.type)) + " + " + row.component);
        const Entity entity = Make(row.type, row.rigidBody);
        world.entityTypes[entity] = row.type;
        EXPECT_EQ(AddComponentByName(world, entity, row.component), row.message);
    }
}

TEST_F(EditorRulesTest, ACollidersBoxIsBuiltOnTheTransformAndIsRefusedWithoutOne) {
    const Entity bare = Make(EntityType::Wall);
    // The factory gives a wall its transform, so it has to be taken away to reach this rule.
    world.ecs.RemoveComponent<TransformComponent>(bare);
    EXPECT_EQ(AddComponentByName(world, bare, "ColliderComponent"),
              "Entity needs Transform Component first.");
    // A refusal must not leave a half-made collider behind.
    EXPECT_FALSE(world.ecs.HasComponent<ColliderComponent>(bare));

    const Entity wall = Make(EntityType::Wall);
    // The values are position, rotation and scale. The box takes the position as its pivot and the
    // scale as its size, so 100, 50 and 20, 10 come back below.
    world.ecs.GetComponent<TransformComponent>(wall) = {{100.0f, 50.0f}, 0.0f, {20.0f, 10.0f}};
    EXPECT_EQ(AddComponentByName(world, wall, "ColliderComponent"),
              "Collider component added to current entity.");
    const BoundingBox& box = world.ecs.GetComponent<ColliderComponent>(wall).Box;
    EXPECT_EQ(box.Pivot, glm::vec2(100.0f, 50.0f));
    EXPECT_TRUE(box.BoundingBoxSetup);
    EXPECT_EQ(box.BBScale, glm::vec2(20.0f, 10.0f));
}

// Erasing is looser than adding. MovementComponent could not be added without a rigid body, yet it
// stays when the body is erased, so code that reads one of them cannot count on the other being
// there.
TEST_F(EditorRulesTest, EraseNamesWhatWentAndChecksNoDependency) {
    const Entity enemy = Make(EntityType::Enemy, true);
    ASSERT_EQ(AddComponentByName(world, enemy, "MovementComponent"),
              "Movement component added to current entity.");
    EXPECT_EQ(EraseComponentByName(world, enemy, "RigidBodyComponent"),
              "RigidBody component removed from current entity.");
    EXPECT_TRUE(world.ecs.HasComponent<MovementComponent>(enemy));
    // Erasing what is not there changes nothing and says so.
    EXPECT_EQ(EraseComponentByName(world, enemy, "RigidBodyComponent"),
              "Current entity does not have this component so nothing is removed.");
    // Added straight to the ECS, since AddComponentByName refuses this component for an enemy.
    // Erasing does not look at the type.
    world.ecs.AddComponent(enemy, PlayerCombatComponent{});
    // The wording differs from the message for adding, which has a small "combat".
    EXPECT_EQ(EraseComponentByName(world, enemy, "PlayerCombatComponent"),
              "Player Combat component removed from current entity.");
}

// Each entry carries its entity's id beside the label, and deletion goes by that id. The label's
// place in the list would not do, as the list may hold entities that have no label.
TEST_F(EditorRulesTest, DeleteByLabelDestroysTheChosenIdWhenAnUntypedEntityIsListed) {
    const Entity camera = CreateCameraEntity(world);
    // Listed, but with no entity record: it has no label of its own.
    const Entity untyped = world.ecs.CreateEntity();
    // Put on the list by hand, because CreateEntity of the ECS knows nothing of the world's lists.
    world.gameEntities.push_back(untyped);
    const Entity wall = Make(EntityType::Wall);
    const Entity floor = Make(EntityType::Floor);
    world.ecs.GetComponent<EntityComponent>(floor).Name = "Moss";

    const auto entries = RemovalEntries(world.ecs, world.gameEntities);
    ASSERT_EQ(entries.size(), 3u);
    // The brackets hold the type until the entity has a name; the floor, named Moss, shows its
    // name instead.
    EXPECT_EQ(entries[1].label, "Entity " + std::to_string(wall) + " (Wall)");
    EXPECT_EQ(entries[2].label, "Entity " + std::to_string(floor) + " (Moss)");

    // Ids count up from 0 in the order of creation: camera 0, untyped 1, wall 2. Another entity
    // created before the wall would change this message.
    EXPECT_EQ(DestroyChosenEntity(world, false, entries[1].entity, camera), "Entity 2 Destroyed!");
    EXPECT_FALSE(world.ecs.IsAlive(wall));
    EXPECT_TRUE(world.ecs.IsAlive(untyped));
    EXPECT_TRUE(world.ecs.IsAlive(floor));
    // The camera stays, and an entity already gone is not destroyed twice.
    EXPECT_EQ(DestroyChosenEntity(world, false, camera, camera), "");
    EXPECT_EQ(DestroyChosenEntity(world, false, wall, camera), "");
    EXPECT_TRUE(world.ecs.IsAlive(camera));
}

// The copy takes the components with their values, moves 60 to the right at the same height and
// takes over the selection. The grid is the one component left out.
TEST_F(EditorRulesTest, CtrlVCopiesAllButTheGridSixtyToTheRightAndSelectsTheCopy) {
    const Entity source = Make(EntityType::Enemy, true);
    world.ecs.GetComponent<TransformComponent>(source).Position = {100.0f, 7.0f};
    world.ecs.GetComponent<EntityComponent>(source).Selected = true;
    world.ecs.AddComponent(source, RenderComponent{});
    world.ecs.AddComponent(source, GridComponent{});
    // Content is compared later, which shows that the values are copied and not just the kind of
    // component.
    world.ecs.AddComponent(source, FontComponent{"hi", 0, 12.0f});
    world.entityTypes[source] = EntityType::Enemy;
    // A second entity stands between the source and the end of the list, so the copy's place at
    // the back differs from the place after its source.
    Make(EntityType::Wall);
    // This is an index into gameEntities and not an entity id; 0 is the source.
    world.selectedGameEntity = 0;

    const Entity copy = DuplicateSelected(world, world.gameEntities, world.selectedGameEntity);
    ASSERT_NE(copy, kNoEntity);
    EcsCore& ecs = world.ecs;
    // 100 + 60 = 160, while y stays at 7.
    EXPECT_EQ(ecs.GetComponent<TransformComponent>(copy).Position, glm::vec2(160.0f, 7.0f));
    EXPECT_TRUE(ecs.HasComponent<RigidBodyComponent>(copy));
    EXPECT_TRUE(ecs.HasComponent<RenderComponent>(copy));
    EXPECT_EQ(ecs.GetComponent<FontComponent>(copy).Content, "hi");
    EXPECT_FALSE(ecs.HasComponent<GridComponent>(copy));
    EXPECT_TRUE(ecs.GetComponent<EntityComponent>(copy).Selected);
    // The Selected flag and the index have to move together, or two entities would show as
    // selected.
    EXPECT_FALSE(ecs.GetComponent<EntityComponent>(source).Selected);
    EXPECT_EQ(world.entityTypes.at(copy), EntityType::Enemy);
    EXPECT_EQ(world.gameEntities.back(), copy);
    // The list is now source, wall, copy, so the index has gone from 0 to 2.
    EXPECT_EQ(world.selectedGameEntity, world.gameEntities.size() - 1);
}

// The name is looked up at each call, so a new one shows at once without any refresh.
TEST_F(EditorRulesTest, DisplayNameIsTheTypeUntilTheEntityIsNamed) {
    const Entity wall = Make(EntityType::Wall);
    EXPECT_EQ(DisplayName(world.ecs, wall), "Wall");
    world.ecs.GetComponent<EntityComponent>(wall).Name = "North wall";
    EXPECT_EQ(DisplayName(world.ecs, wall), "North wall");
}

}  // namespace
