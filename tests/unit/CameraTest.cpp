/*
 * Checks the camera mathematics with no engine running: the orthographic projection, the game
 * camera and the editor camera. A test fills a plain scene structure, passes it to Update and
 * reads the camera back; the game camera also writes to the Camera entity's position through a
 * pointer in the scene. Most game camera results are checked by projecting a world point to the
 * screen, which tests projection and view together. The editor camera is checked by its position,
 * the lower-left corner of its view, and its zoom.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "graphics/CameraMath.h"
#include "graphics/EditorCamera.h"
#include "graphics/GameCamera.h"

namespace kelvane {
namespace {

// Where a world point lands in normalised device coordinates.
glm::vec2 ToScreen(const glm::mat4& projection, const glm::mat4& view, glm::vec2 world) {
    // World points lie at z 0. After the division by w, (-1, -1) is the lower-left corner of the
    // window, (0, 0) its centre and (1, 1) its upper-right corner.
    const glm::vec4 clip = projection * view * glm::vec4(world, 0.0f, 1.0f);
    return {clip.x / clip.w, clip.y / clip.w};
}

void ExpectScreen(const GameCamera& camera, glm::vec2 world, glm::vec2 screen, const char* what) {
    const glm::vec2 actual = ToScreen(camera.GetProjection(), camera.GetView(), world);
    EXPECT_NEAR(actual.x, screen.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, screen.y, 1e-4f) << what;
}

TEST(CameraMath, OrthoMapsTheViewFromTheLowerLeftCorner) {
    const glm::mat4 ortho = Ortho(640.0f, 360.0f);
    EXPECT_FLOAT_EQ(ortho[0][0], 2.0f / 640.0f);
    EXPECT_FLOAT_EQ(ortho[1][1], 2.0f / 360.0f);
    EXPECT_FLOAT_EQ(ortho[2][2], -0.002f);
    // The translation puts the world origin in the lower-left corner: x 0 gives -1 and x 640 gives
    // 640 * 2 / 640 - 1 = 1.
    EXPECT_EQ(glm::vec3(ortho[3]), glm::vec3(-1, -1, -1));
}

struct GameCameraTest : testing::Test {
    // The scene points at the fixture's own positions, so a later change to them reaches scenes
    // already built, and Update can write cameraPosition. Without a player the position pointer is
    // null.
    GameCameraScene Scene(std::uint64_t index, bool withPlayer = true) {
        GameCameraScene scene;
        scene.width = 1280;
        scene.height = 720;
        scene.scriptIndex = index;
        scene.cameraPosition = &cameraPosition;
        scene.hasPlayer = withPlayer;
        scene.playerPosition = withPlayer ? &playerPosition : nullptr;
        return scene;
    }

    GameCamera camera;
    glm::vec2 cameraPosition{0.0f, 0.0f};
    glm::vec2 playerPosition{500.0f, 300.0f};
};

TEST_F(GameCameraTest, ALevelShowsHalfTheWindowCentredOnThePlayer) {
    camera.Update(Scene(3));
    EXPECT_EQ(camera.GetZoom(), 2.0f);
    ExpectScreen(camera, playerPosition, {0, 0}, "the player is centred");
    // At zoom 2 a window of 1280 by 720 shows 640 by 360 units, so the corner is half of that,
    // (320, 180), from the player.
    ExpectScreen(camera, playerPosition + glm::vec2(320, 180), {1, 1}, "640 by 360 units show");
    EXPECT_EQ(cameraPosition, playerPosition) << "the Camera entity ends on the player";
}

TEST_F(GameCameraTest, LevelViewSizesAreCutToTwoDecimals) {
    camera.zoom = 3.0f;
    GameCameraScene scene = Scene(7);
    scene.width = 1000;
    scene.height = 700;
    camera.Update(scene);
    // 1000 / 3 is cut to 333.33 and 700 / 3 to 233.33. The uncut quotient would differ by about
    // one part in 100000, which EXPECT_FLOAT_EQ still tells apart.
    EXPECT_FLOAT_EQ(camera.GetProjection()[0][0], 2.0f / 333.33f);
    EXPECT_FLOAT_EQ(camera.GetProjection()[1][1], 2.0f / 233.33f);
}

TEST_F(GameCameraTest, MenusResetTheZoomAndLevelsRaiseItAgain) {
    camera.Update(Scene(8));
    EXPECT_EQ(camera.GetZoom(), 2.0f);
    cameraPosition = {100, 100};
    camera.Update(Scene(1, false));
    EXPECT_EQ(camera.GetZoom(), 1.0f);
    ExpectScreen(camera, {100, 100}, {0, 0}, "a menu centres the Camera entity");
    // At zoom 1 the corner is half the window from the Camera entity: 100 + 640 = 740 and 100 +
    // 360 = 460.
    ExpectScreen(camera, {740, 460}, {1, 1}, "the whole window shows");
    camera.Update(Scene(3));
    EXPECT_EQ(camera.GetZoom(), 2.0f);
}

TEST_F(GameCameraTest, OtherScenesLookFromTenUnitsDownAndLeft) {
    cameraPosition = {100, 100};
    camera.Update(Scene(0, false));
    // The Camera entity is at 100, and the point in the middle of the screen is 100 - 10 = 90 on
    // both axes.
    ExpectScreen(camera, {90, 90}, {0, 0}, "index 0");
    EXPECT_EQ(camera.GetZoom(), 1.0f);
}

TEST_F(GameCameraTest, APlayerWithoutATransformOrNoCameraKeepsTheLastView) {
    camera.Update(Scene(3));
    const glm::mat4 view = camera.GetView();
    // hasPlayer stays true while the position pointer is null, so the camera has to check the
    // pointer as well as the flag.
    GameCameraScene noTransform = Scene(3);
    noTransform.playerPosition = nullptr;
    // The player is moved far away so that, in the scenes below that still point at it, an update
    // wrongly carried out would change the view.
    playerPosition = {9000, 9000};
    camera.Update(noTransform);
    EXPECT_EQ(camera.GetView(), view);

    GameCameraScene noCamera = Scene(3);
    noCamera.cameraPosition = nullptr;
    camera.Update(noCamera);
    EXPECT_EQ(camera.GetView(), view);

    GameCameraScene noWindow = Scene(3);
    noWindow.width = 0;
    camera.Update(noWindow);
    EXPECT_EQ(camera.GetView(), view) << "a window of no size";
}

TEST_F(GameCameraTest, AShakeOfNothingIsTheSteadyCentredView) {
    cameraPosition = {40, 60};
    camera.Update(Scene(2, false));
    const glm::mat4 steady = camera.GetView();
    // Zero amplitudes cancel the random factors 0.7 and 0.2, so the result must equal the steady
    // view exactly.
    camera.Shake(0.0f, 0.0f, 0.7f, 0.2f, Scene(2, false));
    EXPECT_EQ(camera.GetView(), steady);

    // From (40, 60) the centre moves by 1.0 * 10 and 0.5 * 20, to (50, 70).
    camera.Shake(10.0f, 20.0f, 1.0f, 0.5f, Scene(2, false));
    ExpectScreen(camera, {50, 70}, {0, 0}, "moved by r1 x ax, r2 x ay");
}

// The pinned view shows the whole design at every window from 1024 by 576 to
// 2560 by 1440, both 16:9 and 16:10, as large as it fits, centred where the
// steady view is; a shake moves the world's view only.
TEST_F(GameCameraTest, TheDesignFitsEveryWindowWholeAndKeepsStillInAShake) {
    const glm::vec2 design{960.0f, 540.0f};
    struct Row {
        int width, height;
        glm::vec2 shown;
    };
    // The smaller of the two window-to-design ratios sets the scale. For 1920 by 1200 these are 2
    // and 2.22, so 2 is used and 960 by 600 units show: the full width, with 60 units of height to
    // spare.
    for (const Row& row :
         {Row{1280, 720, {960, 540}}, Row{1024, 576, {960, 540}}, Row{1920, 1080, {960, 540}},
          Row{2560, 1440, {960, 540}}, Row{1920, 1200, {960, 600}}, Row{1280, 800, {960, 600}},
          Row{2560, 1600, {960, 600}}}) {
        GameCameraScene scene = Scene(3);
        scene.width = row.width;
        scene.height = row.height;
        camera.Update(scene);
        // The strongest shake comes before FitDesign, so any part of it that leaked into the
        // pinned view would move the player off the centre.
        camera.Shake(25.0f, 25.0f, 1.0f, 1.0f, scene);
        const DesignView view = camera.FitDesign(design, row.width, row.height);
        const glm::vec2 corner = playerPosition + row.shown / 2.0f;
        for (const auto& [world, screen] :
             {std::pair{playerPosition, glm::vec2{0, 0}}, std::pair{corner, glm::vec2{1, 1}}}) {
            const glm::vec2 actual = ToScreen(view.projection, view.view, world);
            EXPECT_NEAR(actual.x, screen.x, 1e-4f) << row.width << "x" << row.height;
            EXPECT_NEAR(actual.y, screen.y, 1e-4f) << row.width << "x" << row.height;
        }
    }
}

TEST_F(GameCameraTest, TheEditorFollowsThePlayerOrDividesTheCameraByTheZoom) {
    GameCameraScene scene = Scene(3);
    // The same level index centres the player when the editor is off; here the player lands in the
    // corner, though the Camera entity still ends on it.
    scene.editorEnabled = true;
    camera.Update(scene);
    EXPECT_EQ(cameraPosition, playerPosition);
    ExpectScreen(camera, playerPosition, {-1, -1}, "the eye is the lower-left corner");
}

// followedPlayer keeps its default here; the test of following sets it afterwards.
EditorCameraScene EditorScene(float deltaTime, std::uint64_t index = 0) {
    EditorCameraScene scene;
    scene.width = 1280;
    scene.height = 720;
    scene.deltaTime = deltaTime;
    scene.scriptIndex = index;
    return scene;
}

TEST(EditorCamera, AGlideNeverOvershootsEvenAfterALongFrame) {
    EditorCamera camera;
    camera.GlideTo({1000.0f, 500.0f});
    // The 0.1 s step below covers 0.7 of the way. At that rate a frame of 2 s would go 14 times
    // the distance, so the step has to stop at the target, where the glide also ends.
    camera.Update(EditorScene(2.0f));
    EXPECT_EQ(glm::vec2(camera.position), glm::vec2(1000.0f, 500.0f));
    EXPECT_FALSE(camera.gliding);

    camera.GlideTo({0.0f, 0.0f});
    // From 1000 towards 0 the step covers 700 and leaves 300, so the glide is still under way.
    camera.Update(EditorScene(0.1f));
    EXPECT_NEAR(camera.position.x, 300.0f, 1e-3f) << "seven tenths of the way";
    EXPECT_TRUE(camera.gliding);
}

TEST(EditorCamera, ZoomKeepsThePointUnderTheCursorAndStaysInItsRange) {
    EditorCamera camera;
    camera.position = {100.0f, 50.0f, 0.0f};
    const glm::vec2 cursor{300.0f, 250.0f};
    // Distance of the cursor from the view's lower-left corner in pixels, here 200 on both axes.
    // To keep it at zoom 2 the corner must move to (200, 150), since (300 - 200) * 2 is 200 again.
    const glm::vec2 pixelsBefore = (cursor - glm::vec2(camera.position)) * camera.zoom;
    camera.ZoomAbout(2.0f, cursor);
    EXPECT_FLOAT_EQ(camera.zoom, 2.0f);
    const glm::vec2 pixelsAfter = (cursor - glm::vec2(camera.position)) * camera.zoom;
    EXPECT_NEAR(pixelsAfter.x, pixelsBefore.x, 1e-3f);
    EXPECT_NEAR(pixelsAfter.y, pixelsBefore.y, 1e-3f);
    // A hundred halvings would bring the zoom close to zero, so the result shows the lower limit;
    // the doublings below do the same for the upper one.
    for (int i = 0; i < 100; ++i) {
        camera.ZoomAbout(0.5f, cursor);
    }
    EXPECT_FLOAT_EQ(camera.zoom, EditorCamera::kMinZoom);
    for (int i = 0; i < 100; ++i) {
        camera.ZoomAbout(2.0f, cursor);
    }
    EXPECT_FLOAT_EQ(camera.zoom, EditorCamera::kMaxZoom);
}

TEST(EditorCamera, TheWidestZoomShowsTheLargestLevelInASmallSceneWindow) {
    // The dungeon, 67 by 49 cells of 32 units, in a Scene image of 640 by 360.
    EditorCamera camera;
    camera.Frame({-1056.0f, -736.0f}, {1088.0f, 832.0f}, {640.0f, 360.0f}, true);
    EXPECT_GT(camera.zoom, EditorCamera::kMinZoom);
    // The box is 2144 by 1568 units. Height is the tighter side, as 360 / 1568 is about 0.23 and
    // 640 / 2144 about 0.30.
    EXPECT_LE(1568.0f * camera.zoom, 360.0f);
    // Position is the lower-left corner, so half the view is added to reach the centre, which must
    // be that of the box: (-1056 + 1088) / 2 = 16 and (-736 + 832) / 2 = 48.
    EXPECT_NEAR(camera.position.x + 320.0f / camera.zoom, 16.0f, 1e-2f);
    EXPECT_NEAR(camera.position.y + 180.0f / camera.zoom, 48.0f, 1e-2f);
}

TEST(EditorCamera, FramingASmallBoxCentresItWithoutZoomingIn) {
    EditorCamera camera;
    camera.zoom = 0.5f;
    camera.Frame({990.0f, 490.0f}, {1010.0f, 510.0f}, {800.0f, 400.0f}, false);
    EXPECT_FLOAT_EQ(camera.zoom, 0.5f);
    // At zoom 0.5 the 800 by 400 view shows 1600 by 800 units, so the corner lies 800 and 400
    // below the box's centre at (1000, 500).
    EXPECT_FLOAT_EQ(camera.position.x, 1000.0f - 800.0f);
    EXPECT_FLOAT_EQ(camera.position.y, 500.0f - 400.0f);
    // At zoom 0.5 this box would be 2000 pixels wide in a view of 800, so the zoom has to fall to
    // 0.2 or less.
    camera.Frame({0.0f, 0.0f}, {4000.0f, 100.0f}, {800.0f, 400.0f}, false);
    EXPECT_LT(camera.zoom, 0.5f) << "a box wider than the view zooms out";
}

TEST(EditorCamera, PansByTheSpeedTimesTheFrameAndResetsToTheOrigin) {
    EditorCamera camera;
    camera.Pan(EditorCamera::Right, 100.0f, 0.5f);
    camera.Pan(EditorCamera::Down, 10.0f, 1.0f);
    // Right adds 100 * 0.5 = 50 to x, and Down takes 10 * 1 from y, as y points up.
    EXPECT_EQ(camera.position, glm::vec3(50, -10, 0));
    camera.zoom = 1.3f;
    camera.Reset(true);
    EXPECT_EQ(camera.position, glm::vec3(0));
    EXPECT_EQ(camera.zoom, 1.0f);
    EXPECT_FALSE(camera.followSuppressed);
}

TEST(EditorCamera, MenuScenesCentreTheOriginAndFollowingCentresThePlayer) {
    EditorCamera camera;
    camera.Update(EditorScene(0.0f, 4));
    EXPECT_EQ(camera.position, glm::vec3(-640, -360, 0));

    const glm::vec2 player{100, 100};
    EditorCameraScene scene = EditorScene(0.0f, 3);
    scene.followedPlayer = &player;
    camera.Update(scene);
    EXPECT_EQ(camera.zoom, 2.0f);
    // Zoom 2 shows 640 by 360 units, so the corner is (100 - 320, 100 - 180).
    EXPECT_EQ(camera.position, glm::vec3(-220, -80, 0));
}

}  // namespace
}  // namespace kelvane
