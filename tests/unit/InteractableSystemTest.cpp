/*
 * Publishes pick-up and spawn events into a simulated world and checks what they do to the
 * player's combat component, to the item entity and to the world's lists. A pick-up is credited to
 * the player registered through SetPlayer, not to the entity named in the event, so the tests that
 * take an item build the player first. Items are either placed directly by MakeItem or created by
 * a spawn event and then read back through Spawned. The last test joins the two halves: a spawned
 * drop goes through the collision step and is then picked up.
 */
#include <gtest/gtest.h>

#include "SimulationFixture.h"
#include "systems/combat/CombatSystem.h"
#include "systems/motion/CollisionSystem.h"

namespace kelvane::test {
namespace {

class InteractableSystemTest : public SimulationTest {
protected:
    static Entity MakePlayer() {
        const Entity player = MakeBody(EntityType::Player, {0.0f, 0.0f});
        Ecs().AddComponent(player, MovementComponent{});
        Ecs().AddComponent(player, PlayerCombatComponent{});
        Ecs().SetPlayer(player);
        return player;
    }

    // A pick-up as a scene file places it.
    static Entity MakeItem(int kind, int weapon, int value) {
        const Entity item = MakeBody(EntityType::Interactable, {0.0f, 0.0f});
        Ecs().AddComponent(item, InteractableComponent{kind, weapon, value});
        return item;
    }

    // Relies on a spawn appending its entity at the end of the list, so it names the drop only
    // until something else is added. The list must not be empty, because back() on an empty vector
    // is undefined.
    static Entity Spawned() { return GetEngine().world.gameEntities.back(); }
};

TEST_F(InteractableSystemTest, PotionsAreAppliedUncappedAndUsedUp) {
    const Entity player = MakePlayer();
    PlayerCombatComponent& combat = Get<PlayerCombatComponent>(player);
    // Both meters start close enough to 100 for one potion to cross it: 98 + 5 gives 103 and 95 +
    // 10 gives 105. A cap inside the pick-up would show up as 100.
    combat.Health = 98;
    combat.Adrenaline = 95.0f;
    const Entity health = MakeItem(InteractableKind::HealthPotion, 0, 5);
    const Entity adrenaline = MakeItem(InteractableKind::AdrenalinePotion, 0, 10);
    // Whoever touched them, the player gets them.
    Publish(PickupItemEvent{health, health});
    Publish(PickupItemEvent{adrenaline, adrenaline});
    EXPECT_EQ(combat.Health, 103);
    EXPECT_EQ(combat.PotionTimer, 1.1f);
    EXPECT_EQ(combat.Adrenaline, 105.0f);
    EXPECT_FALSE(Ecs().IsAlive(health));
    EXPECT_FALSE(Ecs().IsAlive(adrenaline));
    EXPECT_FALSE(IsListed(GetEngine().world.gameEntities, health));

    // Published before the combat step runs, while the meter still stands at 105.
    Publish(ActivateAdrenalineEvent{player});
    EXPECT_FALSE(combat.AdrenalineActive) << "a meter over the top is not full";
    Ecs().GetSystem<CombatSystem>()->Update();
    EXPECT_EQ(combat.Health, 100) << "the next combat step clamps it";

    // Kind 7 matches no item kind. The pick-up then neither applies nor destroys anything, unlike
    // an unknown weapon of a known kind, which is used up.
    const Entity unknown = MakeItem(7, 0, 5);
    Publish(PickupItemEvent{player, unknown});
    EXPECT_TRUE(Ecs().IsAlive(unknown)) << "an unknown kind stays where it lies";
}

TEST_F(InteractableSystemTest, AWeaponPickUpSwitchesTheWeaponOnlyWhenItDiffers) {
    const Entity player = MakePlayer();
    PlayerCombatComponent& combat = Get<PlayerCombatComponent>(player);
    // Set by hand as a marker: if it is still true after a pick-up, the sequence was not reset.
    combat.Sequences[0].PhaseActive = true;
    const Entity bow = MakeItem(InteractableKind::Weapon, WeaponKind::Bow, 5);
    Publish(PickupItemEvent{player, bow});
    EXPECT_EQ(combat.Weapon, WeaponKind::Bow);
    EXPECT_FALSE(combat.Sequences[0].PhaseActive) << "switching restarts the combo";
    EXPECT_FALSE(Ecs().IsAlive(bow));

    combat.Sequences[0].PhaseActive = true;
    const Entity again = MakeItem(InteractableKind::Weapon, WeaponKind::Bow, 5);
    Publish(PickupItemEvent{player, again});
    EXPECT_TRUE(combat.Sequences[0].PhaseActive) << "the same weapon changes nothing";
    EXPECT_FALSE(Ecs().IsAlive(again)) << "but is still used up";

    // Weapon 9 is not one the player can switch to, so the bow stays equipped, yet the item is
    // destroyed like any other weapon pick-up.
    const Entity odd = MakeItem(InteractableKind::Weapon, 9, 5);
    Publish(PickupItemEvent{player, odd});
    EXPECT_EQ(combat.Weapon, WeaponKind::Bow);
    EXPECT_FALSE(Ecs().IsAlive(odd));
}

TEST_F(InteractableSystemTest, ADropLiesStillWithTheTextureOfItsKind) {
    struct Row {
        int kind;
        int weapon;
        const char* texture;
    };
    // The adrenaline row carries weapon 2 and still expects the potion picture, so the weapon
    // number must not matter for potions, and both potions share one texture. Weapon 5 has no
    // picture of its own and falls back to WHITE.
    const Row rows[] = {
        {InteractableKind::HealthPotion, 0, "Assets\\Textures\\Potion_Health.png"},
        {InteractableKind::AdrenalinePotion, 2, "Assets\\Textures\\Potion_Health.png"},
        {InteractableKind::Weapon, WeaponKind::Sword, "Assets\\Textures\\Sword_V3.png"},
        {InteractableKind::Weapon, WeaponKind::Bow, "Assets\\Textures\\Bow_V3.png"},
        {InteractableKind::Weapon, WeaponKind::Staff, "Assets\\Textures\\Staff_V3.png"},
        {InteractableKind::Weapon, 5, "WHITE"},
    };
    for (const Row& row : rows) {
        // Run again for every row, on top of the call the test framework makes, so that a row does
        // not see the drop of the row before it.
        SetUp();
        GetEngine().world.selectedGameEntity = 0;
        // Something exists before the drop, so a spawn that selected its own new entity could show
        // as a change from 0.
        MakeBody(EntityType::Wall, {0.0f, 0.0f});
        Publish(SpawnInteractableEvent{row.kind, row.weapon, 5, {100.0f, 200.0f}});
        const Entity item = Spawned();
        EXPECT_EQ(Get<TextureComponent>(item).TexturePath, row.texture);
        EXPECT_EQ(Get<EntityComponent>(item).Type, EntityType::Interactable);
        EXPECT_EQ(GetEngine().world.entityTypes.at(item), EntityType::Interactable);
        EXPECT_EQ(GetEngine().world.selectedGameEntity, 0u) << "the selection stays";
        EXPECT_EQ(Get<InteractableComponent>(item),
                  (InteractableComponent{row.kind, row.weapon, 5}));
    }
    // The world of the last row is still in place after the loop, so placement, box and layer are
    // checked once, on the WHITE drop.
    const Entity item = Spawned();
    EXPECT_EQ(PositionOf(item), glm::vec2(100, 200));
    EXPECT_EQ(Get<TransformComponent>(item).Scale, glm::vec2(50, 50));
    const BoundingBox& box = Get<ColliderComponent>(item).Box;
    // The box reaches 40 units each way from the position: 100 - 40 = 60 and 200 + 40 = 240. It is
    // wider than the scale of 50, so it does not follow from the drawn size.
    EXPECT_EQ(box.Min_Position, glm::vec2(60, 160));
    EXPECT_EQ(box.Max_Position, glm::vec2(140, 240));
    EXPECT_EQ(Get<RenderComponent>(item).Layer, 3);
    EXPECT_FALSE(Ecs().HasComponent<RigidBodyComponent>(item)) << "a drop never moves";
}

// Drops join the collision partition at once, so in a level with a map they
// can be picked up.
TEST_F(InteractableSystemTest, ADropInAMappedLevelCanBePickedUp) {
    GetEngine().world.collisionPartition.SetBounds({-1000.0f, -1000.0f}, {1000.0f, 1000.0f});
    const Entity player = MakePlayer();
    Get<PlayerCombatComponent>(player).Health = 50;
    // With 40 units each way, a drop at x = 10 covers -30 to 50 and so overlaps the player at the
    // origin.
    Publish(SpawnInteractableEvent{InteractableKind::HealthPotion, 0, 5, {10.0f, 0.0f}});
    Ecs().GetSystem<CollisionSystem>()->Update();
    // This event names only the player, so the item has to be found from the state of the world,
    // after the collision step above. The potion's 5 then takes Health from 50 to 55.
    Publish(CollideInteractableEvent{player});
    EXPECT_EQ(Get<PlayerCombatComponent>(player).Health, 55);
}

}  // namespace
}  // namespace kelvane::test
