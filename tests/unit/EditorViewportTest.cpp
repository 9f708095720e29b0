/*
 * Checks the geometry behind clicks in the editor's scene view: turning a cursor position into a
 * world position, finding the entity whose box holds that point, and deleting the selected entity.
 * The cursor tests use a real editor camera, while picking and deleting run on a bare World
 * without an engine. Picking and selection work with positions in the gameEntities list, which can
 * still hold ids of dead entities.
 */
#include <gtest/gtest.h>

#include "ecs/RegisterComponents.h"
#include "ecs/components/Components.h"
#include "editor/ViewportPicking.h"
#include "graphics/EditorCamera.h"
#include "world/EntityFactory.h"
#include "world/World.h"

using namespace kelvane;

namespace {

// An editor camera at (10, 20) over a 400 by 300 frame buffer.
EditorCamera CameraAt(float zoom) {
    EditorCamera camera;
    camera.Reset(true);
    camera.position = {10.0f, 20.0f, 0.0f};
    camera.zoom = zoom;
    EditorCameraScene scene;
    scene.width = 400;
    scene.height = 300;
    // Position and zoom are set first, because Update works out the matrices that the tests read
    // from them and the frame size.
    camera.Update(scene);
    return camera;
}

TEST(CursorToWorld, ImageCornersAreTheViewsCornersForAnyImageSizeAndZoom) {
    struct Row {
        float zoom;
        PanelRect image;
    };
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
        // The visible part of the world depends on zoom and frame size, not on the size of the
        // image: at zoom 0.5 it is 800 by 600 units.
        const glm::vec2 view{400.0f / row.zoom, 300.0f / row.zoom};
        const PanelRect& r = row.image;
        const glm::vec2 topLeft = at(r.x, r.y);
        const glm::vec2 bottomRight = at(r.x + r.width, r.y + r.height);
        const glm::vec2 centre = at(r.x + r.width / 2.0f, r.y + r.height / 2.0f);
        EXPECT_NEAR(topLeft.x, 10.0f, 1e-3f);
        // Screen y grows downwards and world y upwards, so the top of the image has the larger
        // world y. At zoom 0.5 the top left corner is (10, 620) and the bottom right one (810,
        // 20).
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
    // Sizes are full extents around the centre, and the edges count as inside: a width of 10
    // reaches from -5 to 5. Edge points at fractional places must pass despite float rounding. The
    // sign of a size does not matter, so a width of -4 still reaches 2 to either side.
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

class ViewportWorldTest : public testing::Test {
protected:
    // The component types have to be registered before the first entity is created.
    ViewportWorldTest() { RegisterAllComponents(world.ecs); }

    Entity Placed(int type, glm::vec2 position, glm::vec2 scale) {
        const Entity entity = CreateGameEntity(world, type);
        auto& transform = world.ecs.GetComponent<TransformComponent>(entity);
        transform.Position = position;
        transform.Scale = scale;
        return entity;
    }

    World world;
};

TEST_F(ViewportWorldTest, PicksTheFirstLiveListedBoxUnderThePoint) {
    Placed(EntityType::Wall, {100, 100}, {10, 10});
    const Entity gone = Placed(EntityType::Wall, {0, 0}, {10, 10});
    Placed(EntityType::Floor, {0, 0}, {20, 20});
    Placed(EntityType::Object, {0, 0}, {4, 4});
    // Destroyed in the ECS alone, so the dead id stays in gameEntities and the entries after it
    // keep their positions.
    world.ecs.DestroyEntity(gone);
    // Entry 1 is dead and entry 0 far away. The floor at 2 and the object at 3 both hold the
    // point, and the earlier one wins.
    EXPECT_EQ(PickIndex(world.ecs, world.gameEntities, {1.5f, -1.5f}), 2u);
    // This is exactly a corner of the first wall, which still counts as a hit.
    EXPECT_EQ(PickIndex(world.ecs, world.gameEntities, {105, 95}), 0u);
    EXPECT_EQ(PickIndex(world.ecs, world.gameEntities, {50, 50}), std::nullopt);
}

TEST_F(ViewportWorldTest, DeleteSparesTheCameraAndDeadSelections) {
    // Created first, so it is entry 0 of the list; the wall is 1 and the floor 2.
    const Entity camera = CreateCameraEntity(world);
    const Entity wall = Placed(EntityType::Wall, {0, 0}, {10, 10});
    Placed(EntityType::Floor, {0, 0}, {10, 10});

    world.selectedGameEntity = 0;
    EXPECT_FALSE(DeleteSelectedGameEntity(world, camera));
    EXPECT_TRUE(world.ecs.IsAlive(camera));

    world.selectedGameEntity = 1;
    EXPECT_TRUE(DeleteSelectedGameEntity(world, camera));
    EXPECT_FALSE(world.ecs.IsAlive(wall));
    EXPECT_EQ(world.gameEntities.size(), 2u);
    // After the removal the selection must still be a valid position in the shorter list.
    EXPECT_LT(world.selectedGameEntity, world.gameEntities.size());

    // Past the end of the list, so there is nothing to delete.
    world.selectedGameEntity = 7;
    EXPECT_FALSE(DeleteSelectedGameEntity(world, camera));
    // A listed id that died elsewhere is no selection.
    world.selectedGameEntity = 1;
    world.ecs.DestroyEntity(world.gameEntities[1]);
    EXPECT_FALSE(DeleteSelectedGameEntity(world, camera));
    // The refusal also leaves the dead id in the list.
    EXPECT_EQ(world.gameEntities.size(), 2u);
}

}  // namespace
