/*
 * Checks how ClassifyEntities sorts a scene's drawable entities into the lists that the render
 * passes draw from. An entity's type, layer, visibility and state decide its list, and a chain of
 * parents that ends at the camera moves it to the pinned or overlay lists. The tests build sprites
 * in a test scene, classify them and compare the lists with the entity ids they kept. Given a line
 * queue, the same call also adds the outlines of collision and attack boxes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestScene.h"
#include "ecs/components/Components.h"
#include "graphics/DrawLists.h"
#include "graphics/LineQueue.h"

namespace kelvane {
namespace {

using Entities = std::vector<Entity>;

class DrawListsTest : public testing::Test {
protected:
    DrawLists Classify(LineQueue* lines = nullptr, const PinRule& pins = {}) {
        // The lists start out empty on each call, so a test can classify the same scene several
        // times under different rules. With the default arguments no outlines are collected and no
        // camera is named.
        DrawLists lists;
        ClassifyEntities(scene_.ecs, scene_.Drawable(), lists, lines, pins);
        return lists;
    }

    void Attach(Entity child, Entity parent) {
        scene_.ecs.AddComponent(child, ParentChildComponent{.Parent = parent});
    }

    Entity Sprite(int type, int layer, bool invisible = false, int state = EntityState::Idle) {
        test::SpriteSpec spec;
        spec.type = type;
        spec.layer = layer;
        spec.invisible = invisible;
        spec.state = state;
        return scene_.Sprite(spec);
    }

    test::TestScene scene_;
};

TEST_F(DrawListsTest, SortsEntitiesIntoTheirPassesInIdOrder) {
    const Entity wall = Sprite(EntityType::Wall, 5);
    const Entity text = Sprite(EntityType::Font, 1);
    const Entity gameText = Sprite(EntityType::GameFont, 9);
    const Entity button = Sprite(EntityType::UIObject, 2);
    const Entity player = Sprite(EntityType::Player, 2);
    const Entity floor = Sprite(EntityType::Floor, 12);
    const Entity objectOnWorldLayer = Sprite(EntityType::Object, 7);

    // The layer lists count from 0, so layer 5 is found at index 4 and layer 12 at index 11. Text
    // and interface sprites go by type and their layer is ignored, as the GameFont on layer 9
    // shows, while an Object on layer 7 joins the world layers and not the objects list.
    const DrawLists lists = Classify();
    EXPECT_EQ(lists.text, (Entities{text, gameText}));
    EXPECT_EQ(lists.ui, (Entities{button}));
    EXPECT_TRUE(lists.objects.empty());
    EXPECT_EQ(lists.layers[1], (Entities{player}));
    EXPECT_EQ(lists.layers[4], (Entities{wall}));
    EXPECT_EQ(lists.layers[6], (Entities{objectOnWorldLayer}));
    EXPECT_EQ(lists.layers[11], (Entities{floor}));
}

// What hangs from the camera, directly or through a parent, leaves the world's
// passes: the overlays' pictures and words apart from the level's own pieces.
// Hidden pinned pictures never draw, whatever their layer; the scene's own
// words step aside while an overlay is open.
TEST_F(DrawListsTest, WhatRidesOnTheCameraIsDrawnApartFromTheWorld) {
    const Entity camera = Sprite(EntityType::Camera, 12);
    const Entity pauseWindow = Sprite(EntityType::UIObject, 1);
    const Entity pauseCaption = Sprite(EntityType::Font, 1);
    const Entity health = Sprite(EntityType::Object, 1);
    const Entity card = Sprite(EntityType::Object, 2);
    const Entity caption = Sprite(EntityType::GameFont, 1);
    const Entity hiddenBox = Sprite(EntityType::Object, 3, true);
    const Entity worldText = Sprite(EntityType::GameFont, 1);
    const Entity player = Sprite(EntityType::Player, 2);
    for (const Entity pinned : {pauseWindow, pauseCaption, health, card, hiddenBox}) {
        Attach(pinned, camera);
    }
    // The caption reaches the camera in two steps, through the card. The player's parent is an id
    // that this test did not create, so its chain does not end at the camera and it stays in the
    // world.
    Attach(caption, card);
    Attach(player, 9999);

    DrawLists lists = Classify(nullptr, {.camera = camera});
    EXPECT_EQ(lists.overlay.ui, (Entities{pauseWindow}));
    EXPECT_EQ(lists.overlay.text, (Entities{pauseCaption}));
    // The objects list is copied into a vector because the expected value is one.
    EXPECT_EQ(Entities(lists.pinned.objects.begin(), lists.pinned.objects.end()),
              (Entities{health}));
    EXPECT_EQ(lists.pinned.layers[1], (Entities{card}));
    EXPECT_EQ(lists.pinned.text, (Entities{caption}));
    EXPECT_EQ(lists.text, (Entities{worldText}));
    EXPECT_EQ(lists.layers[1], (Entities{player}));
    EXPECT_TRUE(lists.objects.empty()) << "the hidden pinned box is left out";

    lists = Classify(nullptr, {.camera = camera, .hideSceneText = true});
    EXPECT_TRUE(lists.text.empty());
    EXPECT_TRUE(lists.pinned.text.empty());
    EXPECT_EQ(lists.overlay.text, (Entities{pauseCaption})) << "the overlay's own words stay";

    lists = Classify();
    EXPECT_TRUE(lists.pinned.text.empty() && lists.overlay.ui.empty())
        << "without a camera nothing is pinned";
}

// Layer-1 objects go in front (so a later one lies above an earlier one) and
// hide when invisible; layer-3 objects follow, drawn even when invisible.
TEST_F(DrawListsTest, ObjectsOfLayerOneGoInFrontAndObjectsOfLayerThreeAlwaysShow) {
    const Entity back1 = Sprite(EntityType::Object, 3);
    const Entity front1 = Sprite(EntityType::Object, 1);
    Sprite(EntityType::Object, 1, true);
    const Entity hiddenBack = Sprite(EntityType::Object, 3, true);
    const Entity front2 = Sprite(EntityType::Object, 1);

    // In id order the list grows like this: back1 alone, front1 put before it, hiddenBack added at
    // the end, and front2 put at the very front. The invisible layer-1 sprite does not appear.
    const DrawLists lists = Classify();
    EXPECT_EQ(Entities(lists.objects.begin(), lists.objects.end()),
              (Entities{front2, front1, back1, hiddenBack}));
}

TEST_F(DrawListsTest, LeavesOutInactiveHiddenUiAndLayersOutsideOneToTwelve) {
    Sprite(EntityType::Wall, 1, false, EntityState::Inactive);
    Sprite(EntityType::GameFont, 1, false, EntityState::Inactive);
    Sprite(EntityType::UIObject, 1, true);
    Sprite(EntityType::Wall, 0);
    Sprite(EntityType::Wall, 13);
    // A hidden wall keeps its place on its layer, unlike the hidden interface sprite above.
    const Entity hiddenWall = Sprite(EntityType::Wall, 4, true);

    const DrawLists lists = Classify();
    EXPECT_TRUE(lists.text.empty());
    EXPECT_TRUE(lists.ui.empty());
    for (std::size_t layer = 0; layer < lists.layers.size(); ++layer) {
        const Entities expected = layer == 3 ? Entities{hiddenWall} : Entities{};
        EXPECT_EQ(lists.layers[layer], expected)
            << "layer " << layer + 1 << " (hidden world entities still light)";
    }
}

TEST_F(DrawListsTest, AnEntityWithoutAnEntityRecordIsDrawnOnItsLayer) {
    const Entity bare = Sprite(EntityType::Wall, 6);
    // EntityComponent holds the current state, so without it there is none to read and the entity
    // must still count as drawable.
    scene_.ecs.RemoveComponent<EntityComponent>(bare);
    EXPECT_EQ(Classify().layers[5], (Entities{bare}));
}

TEST_F(DrawListsTest, DebugBoxesOutlineBuiltCollidersAndAttackBoxesOfActiveEntities) {
    BoundingBox box;
    // The flag marks the box as built. The collider given to notBuilt further down keeps its
    // defaults and must produce no outline.
    box.BoundingBoxSetup = true;
    for (const glm::vec2 corner : {glm::vec2{0, 0}, {4, 0}, {4, 4}, {0, 4}}) {
        box.Corners.push_back({corner, {}});
    }
    ColliderComponent collider;
    collider.Box = box;
    const Entity withCollider = Sprite(EntityType::Wall, 1);
    scene_.ecs.AddComponent(withCollider, collider);
    PlayerCombatComponent combat;
    combat.AttackBox = box;
    scene_.ecs.AddComponent(withCollider, combat);
    const Entity notBuilt = Sprite(EntityType::Wall, 1);
    scene_.ecs.AddComponent(notBuilt, ColliderComponent{});
    const Entity inactive = Sprite(EntityType::Wall, 1, false, EntityState::Inactive);
    scene_.ecs.AddComponent(inactive, collider);

    LineQueue lines;
    Classify(&lines);
    // An edge is two vertices, so a box gives 8 and two boxes give 16. The collider and the attack
    // box of withCollider account for them; the unbuilt and the inactive colliders add nothing.
    // Vertex 7 ends the fourth edge back at the first corner, (0, 0).
    ASSERT_EQ(lines.Vertices().size(), 16u) << "two boxes of four edges";
    EXPECT_EQ(lines.Vertices()[0], glm::vec3(0, 0, 1));
    EXPECT_EQ(lines.Vertices()[7], glm::vec3(0, 0, 1)) << "the last edge closes the box";
}

}  // namespace
}  // namespace kelvane
