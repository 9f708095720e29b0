/*
 * These tests check the editor viewport's helpers in two groups. The free tests feed plain numbers
 * to the conversions between screen and world, the box tests, the snapping and the gizmo, and
 * compare the results with values worked out by hand. The fixture tests build a small world, where
 * an entity's index in gameEntities follows the order of creation, and then pick, delete, move or
 * paste by those indexes. Screen y grows downward and world y upward, so the expected corners and
 * drags swap top and bottom between the two.
 */
#include <gtest/gtest.h>

#include "ecs/RegisterComponents.h"
#include "ecs/components/Components.h"
#include "editor/SelectionClipboard.h"
#include "editor/ViewportMove.h"
#include "editor/ViewportPicking.h"
#include "graphics/EditorCamera.h"
#include "world/EntityFactory.h"
#include "world/World.h"

using namespace kelvane;

namespace {

// An editor camera at (10, 20) over a 400 by 300 frame buffer.
EditorCamera CameraAt(float zoom) {
    // Position and zoom are set after Reset and before Update, because the tests read the
    // projection and view that Update leaves behind. Setting them later would leave those matrices
    // describing another camera.
    EditorCamera camera;
    camera.Reset(true);
    camera.position = {10.0f, 20.0f, 0.0f};
    camera.zoom = zoom;
    EditorCameraScene scene;
    scene.width = 400;
    scene.height = 300;
    camera.Update(scene);
    return camera;
}

TEST(CursorToWorld, ImageCornersAreTheViewsCornersForAnyImageSizeAndZoom) {
    struct Row {
        float zoom;
        PanelRect image;
    };
    // The view covers the frame buffer's size divided by the zoom, whatever the image's size on
    // screen. At zoom 0.5 it is 800 by 600, so the image's top left is world (10, 620) and its
    // bottom right (810, 20).
    const Row rows[] = {
        {1.0f, {100, 50, 400, 300}},  // the image as large as the frame buffer
        {0.5f, {100, 50, 400, 300}}, {1.5f, {100, 50, 400, 300}},
        {1.0f, {0, 20, 200, 150}},   // smaller than the view: scaled down
        {1.0f, {30, 40, 800, 600}},  // larger than the view: scaled up
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.zoom);
        SCOPED_TRACE(row.image.width);
        const EditorCamera camera = CameraAt(row.zoom);
        const auto at = [&](float x, float y) {
            return CursorToWorld({x, y}, row.image, camera.GetProjection(), camera.GetView());
        };
        const glm::vec2 view{400.0f / row.zoom, 300.0f / row.zoom};
        const PanelRect& r = row.image;
        const glm::vec2 topLeft = at(r.x, r.y);
        const glm::vec2 bottomRight = at(r.x + r.width, r.y + r.height);
        const glm::vec2 centre = at(r.x + r.width / 2.0f, r.y + r.height / 2.0f);
        EXPECT_NEAR(topLeft.x, 10.0f, 1e-3f);
        EXPECT_NEAR(topLeft.y, 20.0f + view.y, 1e-3f);
        EXPECT_NEAR(bottomRight.x, 10.0f + view.x, 1e-3f);
        EXPECT_NEAR(bottomRight.y, 20.0f, 1e-3f);
        EXPECT_NEAR(centre.x, 10.0f + view.x / 2.0f, 1e-3f);
        EXPECT_NEAR(centre.y, 20.0f + view.y / 2.0f, 1e-3f);
    }
}

TEST(Picking, BoxesHoldTheirEdgesAtFractionalPlaces) {
    struct Row {
        glm::vec2 centre, size, point;
        bool inside;
    };
    // A box reaches half its size from its centre, edges included: 0.3 + 0.1 gives 0.4, a sum that
    // floats may round, yet the point at 0.4 must count as inside. A miss by 0.001 must still
    // count as outside, which bounds any tolerance. The negative width is a mirrored sprite and
    // covers the same area as a positive one.
    const Row rows[] = {
        {{0, 0}, {10, 10}, {5, 5}, true},
        {{0, 0}, {10, 10}, {5.001f, 0}, false},
        {{0.1f, 0.1f}, {0.2f, 0.2f}, {0.2f, 0.0f}, true},
        {{0.3f, 0.7f}, {0.2f, 0.2f}, {0.4f, 0.8f}, true},
        {{0.3f, 0.7f}, {0.2f, 0.2f}, {0.3f, 0.81f}, false},
        {{12.5f, -3.25f}, {1.5f, 0.5f}, {13.1f, -3.1f}, true},
        {{0, 0}, {-4, 4}, {1.5f, 1.5f}, true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(BoxContains(row.centre, row.size, row.point), row.inside)
            << row.point.x << ", " << row.point.y;
    }
}

TEST(CursorToWorld, WorldToCursorTakesTheWorldPointBackToTheScreen) {
    const EditorCamera camera = CameraAt(1.5f);
    const PanelRect image{100, 50, 400, 300};
    // By hand, the cursor is 221 pixels right of the image's left edge and 227 above its bottom.
    // Dividing by the zoom of 1.5 and adding the camera position gives about (157.33, 171.33).
    const glm::vec2 world =
        CursorToWorld({321.0f, 123.0f}, image, camera.GetProjection(), camera.GetView());
    const glm::vec2 back = WorldToCursor(world, image, camera.GetProjection(), camera.GetView());
    EXPECT_NEAR(back.x, 321.0f, 1e-2f);
    EXPECT_NEAR(back.y, 123.0f, 1e-2f);
}

TEST(RubberBand, ABoxTouchesTheRectangleDrawnEitherWay) {
    struct Row {
        glm::vec2 centre, size, from, to;
        bool touches;
    };
    // The two corners may come in any order, so they must be sorted on each axis before comparing:
    // from 20 to 4 means 4 to 20, which meets a box ending at 5. Both axes have to overlap, so the
    // last row misses on y alone, 6 against 5, though it spans the box on x.
    const Row rows[] = {
        {{0, 0}, {10, 10}, {-20, -20}, {20, 20}, true},  // inside
        {{0, 0}, {10, 10}, {20, 20}, {4, 4}, true},      // drawn up and left, corner overlap
        {{0, 0}, {10, 10}, {5, -20}, {9, 20}, true},     // touching the right edge
        {{0, 0}, {10, 10}, {5.5f, -20}, {9, 20}, false},
        {{0, 0}, {-10, 10}, {-6, 0}, {-5, 1}, true},  // a mirrored sprite
        {{0, 0}, {10, 10}, {-20, 6}, {20, 30}, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(BoxTouchesRect(row.centre, row.size, row.from, row.to), row.touches)
            << row.from.x << ", " << row.from.y << " to " << row.to.x << ", " << row.to.y;
    }
}

TEST(MoveDrag, TheGrabbedEntityKeepsItsOffsetFromTheCursorOnWholeUnitsOrCells) {
    // Grabbed 6 units left of and 4 below its centre at (496, 240).
    const glm::vec2 offset = glm::vec2{496, 240} - glm::vec2{490.3f, 236.2f};
    // The offset is (5.7, 3.8), so the cursor plus the offset is (616, 280). Rounding to whole
    // units also absorbs the float error of the sum, which lets the test compare exactly.
    EXPECT_EQ(DragTarget({610.3f, 276.2f}, offset, std::nullopt), glm::vec2(616, 280));
    EXPECT_EQ(DragTarget({490.3f, 236.2f}, offset, std::nullopt), glm::vec2(496, 240))
        << "a press without a move leaves it where it was";
    // The forest's cells: a corner at (-1184, 672), 32 units each way.
    const SnapCells forest{{-1184, 672}, {32, 32}};
    // The unsnapped target (616, 280) is 56.25 cells right of the corner and 12.25 below it.
    // Rounding down gives cells 56 and -13, whose centre is (-1184 + 56 * 32 + 16, 672 - 13 * 32 +
    // 16), or (624, 272).
    EXPECT_EQ(DragTarget({610.3f, 276.2f}, offset, forest), glm::vec2(624, 272));
    EXPECT_EQ(DragTarget({490.3f, 236.2f}, offset, forest), glm::vec2(496, 240));
    // Half a unit left of the corner is cell -1, with its centre at -1184 - 32 + 16 = -1200.
    // Truncating toward zero instead of rounding down would choose cell 0 and give -1168.
    EXPECT_EQ(CellCentreAt({-1184.5f, 672.5f}, forest), glm::vec2(-1200, 688))
        << "beyond the corner";
}

TEST(MoveDrag, TheGizmoArrowsMoveAlongOneAxis) {
    const glm::vec2 origin{200, 100};
    // These points are in screen space, so a negative y lies above the origin. A few units beside
    // an arrow still count as a grab, while the sides opposite the arrows hold no handle.
    EXPECT_EQ(GizmoHandleAt(origin + glm::vec2{3, -2}, origin), GizmoHandle::Free);
    EXPECT_EQ(GizmoHandleAt(origin + glm::vec2{50, 4}, origin), GizmoHandle::AlongX);
    EXPECT_EQ(GizmoHandleAt(origin + glm::vec2{-3, -55}, origin), GizmoHandle::AlongY);
    EXPECT_EQ(GizmoHandleAt(origin + glm::vec2{-50, 0}, origin), GizmoHandle::None);
    EXPECT_EQ(GizmoHandleAt(origin + glm::vec2{0, 50}, origin), GizmoHandle::None)
        << "the y arrow points up the screen";
    // The second argument is the start and the third the target. An arrow takes its own axis from
    // the target and keeps the other from the start.
    EXPECT_EQ(AlongHandle(GizmoHandle::AlongX, {1, 2}, {5, 9}), glm::vec2(5, 2));
    EXPECT_EQ(AlongHandle(GizmoHandle::AlongY, {1, 2}, {5, 9}), glm::vec2(1, 9));
    EXPECT_EQ(AlongHandle(GizmoHandle::Free, {1, 2}, {5, 9}), glm::vec2(5, 9));
}

class ViewportWorldTest : public testing::Test {
protected:
    // The component types are registered before a test can create an entity, since the factories
    // and Placed rely on them.
    ViewportWorldTest() { RegisterAllComponents(world.ecs); }

    // Creates the entity through the factory, which also lists it in gameEntities, then overwrites
    // its transform. Scale acts as the full width and height of the box in the picking tests.
    Entity Placed(int type, glm::vec2 position, glm::vec2 scale) {
        const Entity entity = CreateGameEntity(world, type);
        auto& transform = world.ecs.GetComponent<TransformComponent>(entity);
        transform.Position = position;
        transform.Scale = scale;
        return entity;
    }

    World world;
};

TEST_F(ViewportWorldTest, PicksTheFirstLiveListedBoxUnderThePointBeforeTheFloor) {
    Placed(EntityType::Wall, {100, 100}, {10, 10});
    const Entity gone = Placed(EntityType::Wall, {0, 0}, {10, 10});
    Placed(EntityType::Floor, {0, 0}, {20, 20});
    Placed(EntityType::Object, {0, 0}, {4, 4});
    // Destroying through the ECS alone leaves the dead id in gameEntities, so the later entities
    // keep their indexes and picking has to skip the dead one.
    world.ecs.DestroyEntity(gone);
    // The floor at index 2 also holds this point and comes earlier in the list, but a floor is
    // only the fallback when nothing else is hit. The object at index 3 wins.
    EXPECT_EQ(PickIndex(world.ecs, world.gameEntities, {1.5f, -1.5f}), 3u);
    EXPECT_EQ(PickIndex(world.ecs, world.gameEntities, {8, 8}), 2u) << "only the floor is there";
    EXPECT_EQ(PickIndex(world.ecs, world.gameEntities, {105, 95}), 0u);
    EXPECT_EQ(PickIndex(world.ecs, world.gameEntities, {50, 50}), std::nullopt);
}

TEST_F(ViewportWorldTest, DeleteSparesTheCameraAndDeadSelections) {
    const Entity camera = CreateCameraEntity(world);
    const Entity wall = Placed(EntityType::Wall, {0, 0}, {10, 10});
    Placed(EntityType::Floor, {0, 0}, {10, 10});

    // Index 0 is the camera, which is passed in as the entity to protect. The deletion must refuse
    // it and report false.
    world.selectedGameEntity = 0;
    EXPECT_FALSE(DeleteSelectedGameEntity(world, camera));
    EXPECT_TRUE(world.ecs.IsAlive(camera));

    world.selectedGameEntity = 1;
    EXPECT_TRUE(DeleteSelectedGameEntity(world, camera));
    EXPECT_FALSE(world.ecs.IsAlive(wall));
    // Erasing index 1 moves the floor from index 2 into its place. A selection left at 1 would now
    // point at the floor, and a second delete would remove it.
    EXPECT_EQ(world.gameEntities.size(), 2u);
    EXPECT_EQ(world.selectedGameEntity, kNoSelection) << "its successor is not selected unseen";

    // Index 7 lies past the end of a list of two, so it must be rejected before the list is read.
    world.selectedGameEntity = 7;
    EXPECT_FALSE(DeleteSelectedGameEntity(world, camera));
    // A listed id that died elsewhere is no selection.
    world.selectedGameEntity = 1;
    world.ecs.DestroyEntity(world.gameEntities[1]);
    EXPECT_FALSE(DeleteSelectedGameEntity(world, camera));
    EXPECT_EQ(world.gameEntities.size(), 2u);
}

TEST_F(ViewportWorldTest, TheRubberBandLeavesOutTheFloorAndTheCamera) {
    const Entity camera = CreateCameraEntity(world);
    world.ecs.GetComponent<TransformComponent>(camera).Scale = {64, 64};
    Placed(EntityType::Floor, {16, 16}, {32, 32});
    const Entity bush = Placed(EntityType::Object, {10, 10}, {8, 8});
    const Entity wall = Placed(EntityType::Wall, {40, 10}, {8, 8});
    Placed(EntityType::Object, {200, 10}, {8, 8});
    // The band runs right to left and covers x 0 to 50 and y 0 to 20. The bush and the wall
    // overlap it, the object at x 200 does not, and the result keeps the list's order.
    EXPECT_EQ(EntitiesTouching(world.ecs, world.gameEntities, {50, 0}, {0, 20}),
              (std::vector{bush, wall}));
    EXPECT_TRUE(IsBackground(world.ecs, world.gameEntities[1]));
    EXPECT_FALSE(IsBackground(world.ecs, bush));
}

TEST_F(ViewportWorldTest, MovingAGroupCarriesEveryChildOnce) {
    const Entity parent = Placed(EntityType::Object, {0, 0}, {8, 8});
    const Entity child = Placed(EntityType::Object, {5, 0}, {8, 8});
    const Entity grandchild = Placed(EntityType::Object, {9, 0}, {8, 8});
    const Entity other = Placed(EntityType::Object, {50, 50}, {8, 8});
    world.ecs.AddComponent(child, ParentChildComponent{parent});
    world.ecs.AddComponent(grandchild, ParentChildComponent{child});
    // The child is also a member of the group: it still moves once.
    const auto moved = FamiliesOf(world, {parent, child, other});
    // Children are followed through every level, so the grandchild comes along though it was not
    // in the group. Each entity appears once, right after its parent.
    EXPECT_EQ(moved, (std::vector{parent, child, grandchild, other}));
    MoveBy(world, moved, {120, 40});
    // One move takes the grandchild from (9, 0) to (129, 40). Moving it again for its parent or
    // grandparent would add another 120 to x.
    EXPECT_EQ(world.ecs.GetComponent<TransformComponent>(grandchild).Position, glm::vec2(129, 40));
    EXPECT_EQ(world.ecs.GetComponent<TransformComponent>(other).Position, glm::vec2(170, 90));
}

TEST_F(ViewportWorldTest, UIModeDeletesFromTheUIListAndLeavesTheGameListAlone) {
    const Entity wall = Placed(EntityType::Wall, {0, 0}, {10, 10});
    const Entity button = CreateUIEntity(world, EntityType::UIObject);
    // Both lists get index 0 selected, so only the chosen mode decides which entity is deleted.
    world.selectedGameEntity = 0;
    // Writing to ui.selected works although ui is const, and the reset after the deletion is
    // looked for in world.selectedUIEntity.
    const EditedList ui = CurrentList(world, true);
    ui.selected = 0;
    EXPECT_EQ(SelectedEntity(world.ecs, ui.entities, ui.selected), button);
    EXPECT_TRUE(DeleteListedEntity(world, ui, button, kNoEntity));
    EXPECT_FALSE(world.ecs.IsAlive(button));
    EXPECT_TRUE(world.ecs.IsAlive(wall));
    EXPECT_EQ(world.selectedUIEntity, kNoSelection);
    EXPECT_FALSE(DeleteListedEntity(world, ui, wall, kNoEntity)) << "not in the UI list";
}

TEST_F(ViewportWorldTest, ACopyPastesIntoTheNextSceneWithItsChildrenAtThePoint) {
    world.currentScene = "First";
    const Entity camera = CreateCameraEntity(world);
    const Entity sign = Placed(EntityType::Object, {496, 240}, {32, 32});
    const Entity label = Placed(EntityType::GameFont, {500, 260}, {8, 8});
    const Entity onCamera = Placed(EntityType::Object, {0, 0}, {600, 52});
    world.ecs.AddComponent(label, ParentChildComponent{sign, {4, 20}});
    world.ecs.AddComponent(onCamera, ParentChildComponent{camera});
    SelectionClipboard clipboard;
    // Only the roots are named, and the label comes along as a child of the sign. The copy has to
    // hold the data itself, because the source entities are destroyed before the paste.
    clipboard.Copy(world, {sign, onCamera});

    // Another scene: ids start again, and the camera's id names a wall.
    world.ecs.DestroyAllEntities();
    // The lists are emptied together with the ECS. As ids start again, an old entry would
    // otherwise name a new entity.
    world.gameEntities.clear();
    world.entityTypes.clear();
    world.currentScene = "Second";
    const Entity wall = Placed(EntityType::Wall, {0, 0}, {32, 32});
    // This is the precondition for the parent check below: unless the ids coincide, a paste that
    // kept the old parent id would not end up riding on the wall.
    ASSERT_EQ(wall, camera);
    const auto roots = clipboard.Paste(world, {100.4f, 50.6f});
    ASSERT_EQ(roots.size(), 2u);
    auto& ecs = world.ecs;
    // The paste point (100.4, 50.6) is rounded to whole units. The label keeps its distance of (4,
    // 20) from the sign and so lands at (104, 71).
    EXPECT_EQ(ecs.GetComponent<TransformComponent>(roots[0]).Position, glm::vec2(100, 51));
    EXPECT_EQ(world.gameEntities.size(), 4u);
    // The list now holds the wall, the sign, the label and the second root, as children are pasted
    // directly after their own root.
    const Entity pastedLabel = world.gameEntities[2];
    EXPECT_EQ(ecs.GetComponent<TransformComponent>(pastedLabel).Position, glm::vec2(104, 71));
    EXPECT_EQ(ecs.GetComponent<ParentChildComponent>(pastedLabel).Parent, roots[0]);
    EXPECT_FALSE(ecs.HasComponent<ParentChildComponent>(roots[1]))
        << "the camera it rode on stayed in the first scene";
    EXPECT_EQ(world.entityTypes.at(pastedLabel), EntityType::GameFont);
}

}  // namespace
