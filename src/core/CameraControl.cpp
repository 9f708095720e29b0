/*
 * Collects what the two cameras need from the live scene and hands it to them for each update and
 * shake. The entity list is searched anew on each call, and positions travel as pointers to the
 * entities' transform components, so a scene record is built fresh for each camera call. A null
 * pointer stands for a camera or player without a usable position. The game camera and
 * GetCameraTarget find the Camera entity the same way, so they agree on which one counts.
 */
#include "core/CameraControl.h"

#include "core/Engine.h"
#include "ecs/components/Components.h"

namespace kelvane {
namespace {

int TypeOf(EcsCore& ecs, Entity entity) {
    return ecs.HasComponent<EntityComponent>(entity)
               ? ecs.GetComponent<EntityComponent>(entity).Type
               : EntityType::None;
}

// The range test comes first, so an id past the last entity never reaches the entity store. The
// result points at the live component: writing through it moves the entity.
glm::vec2* PositionOf(EcsCore& ecs, Entity entity) {
    if (entity >= MAX_ENTITIES || !ecs.IsAlive(entity) ||
        !ecs.HasComponent<TransformComponent>(entity)) {
        return nullptr;
    }
    return &ecs.GetComponent<TransformComponent>(entity).Position;
}

bool SceneHasPlayer(Engine& engine) {
    for (const Entity entity : engine.world.gameEntities) {
        if (engine.world.ecs.IsAlive(entity) &&
            TypeOf(engine.world.ecs, entity) == EntityType::Player) {
            return true;
        }
    }
    return false;
}

GameCameraScene MakeGameCameraScene(Engine& engine) {
    GameCameraScene scene;
    scene.width = engine.window->CurrentWidth();
    scene.height = engine.window->CurrentHeight();
    scene.editorEnabled = engine.world.editorEnabled;
    scene.simulating = engine.world.IsSimulating();
    scene.scriptIndex = engine.world.currentGameScriptIndex;
    scene.cameraPosition = PositionOf(engine.world.ecs, FindCameraEntity(engine));
    scene.hasPlayer = SceneHasPlayer(engine);
    // GetPlayer is asked only once the list has shown a live player; the pointer is still null
    // when the entity it returns has no transform.
    scene.playerPosition =
        scene.hasPlayer ? PositionOf(engine.world.ecs, engine.world.ecs.GetPlayer()) : nullptr;
    return scene;
}

// The editor keeps the player centred only while the game runs and nothing
// else drives the view.
const glm::vec2* FollowedPlayer(Engine& engine) {
    if (engine.editorCamera.followSuppressed || !engine.world.IsSimulating() ||
        !SceneHasPlayer(engine)) {
        return nullptr;
    }
    return PositionOf(engine.world.ecs, engine.world.ecs.GetPlayer());
}

}  // namespace

Entity FindCameraEntity(Engine& engine) {
    // Walking backwards makes the last match win: with cameras at places 2 and 5 of the list, the
    // one at 5 is returned, or the one at 2 if the other is dead or has no transform.
    for (auto it = engine.world.gameEntities.rbegin(); it != engine.world.gameEntities.rend();
         ++it) {
        if (engine.world.ecs.IsAlive(*it) && TypeOf(engine.world.ecs, *it) == EntityType::Camera &&
            engine.world.ecs.HasComponent<TransformComponent>(*it)) {
            return *it;
        }
    }
    return kNoEntity;
}

void ResetEditorCamera(Engine& engine) {
    engine.editorCamera.Reset(engine.world.editorEnabled);
}

void UpdateCameras(Engine& engine) {
    if (engine.world.editorEnabled) {
        // The editor camera draws into the frame buffer the Scene window shows.
        const auto target = engine.renderer.EditorFrameBuffer();
        EditorCameraScene scene;
        scene.width = target ? target->width : engine.window->CurrentWidth();
        scene.height = target ? target->height : engine.window->CurrentHeight();
        scene.scriptIndex = engine.world.currentGameScriptIndex;
        scene.deltaTime = engine.world.clock.deltaTime;
        scene.followedPlayer = FollowedPlayer(engine);
        engine.editorCamera.Update(scene);
    }
    engine.gameCamera.Update(MakeGameCameraScene(engine));
}

void ShakeCamera(Engine& engine, float amplitudeX, float amplitudeY) {
    // Two statements fix which draw serves x and which y. Each result lies from 0 to 1, ends
    // included: 16384 gives about 0.5.
    const float r1 = static_cast<float>(engine.world.random.Next()) / Random::kMax;
    const float r2 = static_cast<float>(engine.world.random.Next()) / Random::kMax;
    // The numbers are drawn either way, so that what follows in the run does
    // not hang on the player's choice.
    if (engine.world.options.screenShake) {
        engine.gameCamera.Shake(amplitudeX, amplitudeY, r1, r2, MakeGameCameraScene(engine));
    }
}

glm::vec3 GetCameraTarget(Engine& engine) {
    const glm::vec2* position = PositionOf(engine.world.ecs, FindCameraEntity(engine));
    return position ? glm::vec3(*position, 1.0f) : glm::vec3(0.0f, 0.0f, 1.0f);
}

}  // namespace kelvane
