/*
 * Checks the functions that move the game camera from the engine's state. The tests share one
 * engine, started once for the suite: they choose a scene with currentGameScriptIndex, call
 * UpdateCameras, then read the Camera entity's transform, the camera target or the view matrix.
 * Tests that change the script index put it back to 0 at the end, because the world is shared. The
 * shake tests measure from the view UpdateCameras has just set.
 */
#include <gtest/gtest.h>

#include "HeadlessEngineTest.h"
#include "core/CameraControl.h"
#include "core/Engine.h"
#include "ecs/components/Components.h"
#include "events/EventBus.h"
#include "platform/FileSystem.h"

namespace kelvane {
namespace {

// A headless engine, as the program has one: cameras read it through
// GetEngine().
class CameraControlTest : public HeadlessEngineTest {
protected:
    // GoogleTest calls this once before the first test of the suite, not before each one.
    static void SetUpTestSuite() { StartEngine("engine"); }

    // Registers the player with SetPlayer and also lists it in gameEntities; both are separate
    // steps after the components are added.
    Entity AddPlayer(glm::vec2 position) {
        Engine& engine = GetEngine();
        const Entity player = engine.world.ecs.CreateEntity();
        engine.world.ecs.AddComponent(player, EntityComponent{});
        engine.world.ecs.AddComponent(player, TransformComponent{position, 0.0f, {64, 64}});
        engine.world.ecs.SetPlayer(player);
        engine.world.gameEntities.push_back(player);
        return player;
    }
};

TEST_F(CameraControlTest, TheEngineStartsWithASelectedCameraEntity) {
    Engine& engine = GetEngine();
    const Entity camera = FindCameraEntity(engine);
    ASSERT_NE(camera, kNoEntity);
    const auto& identity = engine.world.ecs.GetComponent<EntityComponent>(camera);
    EXPECT_EQ(identity.Type, EntityType::Camera);
    EXPECT_EQ(identity.Name, "Game Object");
    EXPECT_EQ(engine.world.ecs.GetComponent<TransformComponent>(camera).Scale, glm::vec2(64, 64));
    EXPECT_TRUE(engine.world.ecs.HasComponent<RigidBodyComponent>(camera));
    // selectedGameEntity is an index into gameEntities, not an entity id, so it has to be looked
    // up there.
    EXPECT_EQ(engine.world.gameEntities[engine.world.selectedGameEntity], camera);
}

TEST_F(CameraControlTest, InALevelTheCameraEntityFollowsThePlayer) {
    Engine& engine = GetEngine();
    engine.world.currentGameScriptIndex = 3;
    AddPlayer({250.0f, -40.0f});
    UpdateCameras(engine);
    const Entity camera = FindCameraEntity(engine);
    EXPECT_EQ(engine.world.ecs.GetComponent<TransformComponent>(camera).Position,
              glm::vec2(250.0f, -40.0f));
    EXPECT_EQ(GetCameraTarget(engine), glm::vec3(250.0f, -40.0f, 1.0f));
    engine.world.currentGameScriptIndex = 0;
}

// The view matrix of a camera looking down -z holds minus the eye.
glm::vec2 Eye(const GameCamera& camera) {
    return -glm::vec2(camera.GetView()[3]);
}

TEST_F(CameraControlTest, AShakeStaysWithinItsAmplitudes) {
    Engine& engine = GetEngine();
    engine.world.currentGameScriptIndex = 1;
    UpdateCameras(engine);
    const glm::vec2 steady = Eye(engine.gameCamera);
    // The starting bounds lie far outside any offset, so the first shake replaces both.
    glm::vec2 lowest{1e9f};
    glm::vec2 highest{-1e9f};
    // Each offset is taken from the steady view, not from the last shake. If shakes added up,
    // 10000 of them would soon leave the range of 0 to 2.
    for (int i = 0; i < 10000; ++i) {
        ShakeCamera(engine, 2.0f, 2.0f);
        const glm::vec2 offset = Eye(engine.gameCamera) - steady;
        lowest = glm::min(lowest, offset);
        highest = glm::max(highest, offset);
    }
    EXPECT_GE(lowest.x, -1e-3f);
    EXPECT_GE(lowest.y, -1e-3f);
    EXPECT_LE(highest.x, 2.0f + 1e-3f);
    EXPECT_LE(highest.y, 2.0f + 1e-3f);
    // Without this check a shake that never moved the camera would pass the four bounds above.
    EXPECT_GT(highest.x, 1.5f) << "the shake does use its range";
    engine.world.currentGameScriptIndex = 0;
}

// Shake off keeps the camera still, yet takes the same random numbers, so
// nothing later in the run depends on the choice.
TEST_F(CameraControlTest, WithShakeOffTheCameraStaysStillAndTheRandomNumbersAreTheSame) {
    Engine& engine = GetEngine();
    engine.world.currentGameScriptIndex = 1;
    UpdateCameras(engine);
    const glm::vec2 steady = Eye(engine.gameCamera);
    engine.world.random.Seed(7);
    engine.world.options.screenShake = false;
    ShakeCamera(engine, 2.0f, 2.0f);
    engine.world.options.screenShake = true;
    EXPECT_EQ(Eye(engine.gameCamera), steady);
    // With equal seeds, the next number is the same only if both shakes moved the generator on
    // equally.
    const auto afterStillShake = engine.world.random.Next();
    engine.world.random.Seed(7);
    ShakeCamera(engine, 2.0f, 2.0f);
    EXPECT_EQ(engine.world.random.Next(), afterStillShake);
    EXPECT_NE(Eye(engine.gameCamera), steady) << "with shake on the same call moves it";
    engine.world.currentGameScriptIndex = 0;
}

}  // namespace
}  // namespace kelvane
