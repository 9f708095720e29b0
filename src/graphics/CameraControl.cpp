/*
 * Gathers what the editor and game cameras need from the engine and the entity components, then
 * passes it to them as scene structs built afresh for each call. The camera entity and the player
 * are looked up each time rather than remembered, so entities may come and go between frames.
 * Positions travel as pointers into the components, with null meaning there is none.
 */
#include "graphics/CameraControl.h"

#include "core/Engine.h"
#include "ecs/components/Components.h"

namespace kelvane {
namespace {

int TypeOf(EcsCore& ecs, Entity entity) {
    return ecs.HasComponent<EntityComponent>(entity)
               ? ecs.GetComponent<EntityComponent>(entity).Type
               : EntityType::None;
}

// The range and liveness tests come before the component lookup, so callers can pass the result of
// FindCameraEntity or GetPlayer unchecked. The pointer refers to the component itself, so it is
// meant for immediate use and not for keeping.
glm::vec2* PositionOf(EcsCore& ecs, Entity entity) {
    if (entity >= MAX_ENTITIES || !ecs.IsAlive(entity) ||
        !ecs.HasComponent<TransformComponent>(entity)) {
        return nullptr;
    }
    return &ecs.GetComponent<TransformComponent>(entity).Position;
}

bool SceneHasPlayer(Engine& engine) {
    for (const Entity entity : engine.gameEntities) {
        // The list may still hold dead entities, so liveness is tested before the type is read.
        if (engine.ecs.IsAlive(entity) && TypeOf(engine.ecs, entity) == EntityType::Player) {
            return true;
        }
    }
    return false;
}

GameCameraScene MakeGameCameraScene(Engine& engine) {
    GameCameraScene scene;
    scene.width = engine.window->CurrentWidth();
    scene.height = engine.window->CurrentHeight();
    scene.editorEnabled = engine.editorEnabled;
    scene.scriptIndex = engine.currentGameScriptIndex;
    scene.cameraPosition = PositionOf(engine.ecs, FindCameraEntity(engine));
    scene.hasPlayer = SceneHasPlayer(engine);
    // GetPlayer is asked only once a living player was found in the list. The position can still
    // be null while hasPlayer is true, when that entity has no transform.
    scene.playerPosition =
        scene.hasPlayer ? PositionOf(engine.ecs, engine.ecs.GetPlayer()) : nullptr;
    return scene;
}

// The editor keeps the player centred only while the game runs and nothing
// else drives the view.
const glm::vec2* FollowedPlayer(Engine& engine) {
    if (engine.editorCamera.followSuppressed || !engine.IsSimulating() || !SceneHasPlayer(engine)) {
        return nullptr;
    }
    return PositionOf(engine.ecs, engine.ecs.GetPlayer());
}

}  // namespace

Entity FindCameraEntity(Engine& engine) {
    // Searches from the back, so with several cameras the one latest in the list wins. A camera
    // without a transform is passed over in favour of an earlier one that has it.
    for (auto it = engine.gameEntities.rbegin(); it != engine.gameEntities.rend(); ++it) {
        if (engine.ecs.IsAlive(*it) && TypeOf(engine.ecs, *it) == EntityType::Camera &&
            engine.ecs.HasComponent<TransformComponent>(*it)) {
            return *it;
        }
    }
    return kNoEntity;
}

void ResetEditorCamera(Engine& engine) {
    engine.editorCamera.Reset(engine.editorEnabled);
}

void UpdateCameras(Engine& engine) {
    // The editor camera moves only while the editor is enabled, but the game camera is updated
    // either way. The game scene is built after the editor camera's update.
    if (engine.editorEnabled) {
        EditorCameraScene scene;
        scene.width = engine.window->CurrentWidth();
        scene.height = engine.window->CurrentHeight();
        scene.scriptIndex = engine.currentGameScriptIndex;
        scene.deltaTime = engine.clock.deltaTime;
        scene.followedPlayer = FollowedPlayer(engine);
        engine.editorCamera.Update(scene);
    }
    engine.gameCamera.Update(MakeGameCameraScene(engine));
}

void ShakeCamera(float amplitudeX, float amplitudeY) {
    Engine& engine = GetEngine();
    // Two separate statements fix the order of the draws. Written as call arguments they could be
    // evaluated in either order, and the same random sequence could give a different shake.
    const float r1 = static_cast<float>(engine.random.Next()) / Random::kMax;
    const float r2 = static_cast<float>(engine.random.Next()) / Random::kMax;
    engine.gameCamera.Shake(amplitudeX, amplitudeY, r1, r2, MakeGameCameraScene(engine));
}

glm::vec3 GetCameraTarget(Engine& engine) {
    const glm::vec2* position = PositionOf(engine.ecs, FindCameraEntity(engine));
    // A camera at (3, 4) gives (3, 4, 1); without a camera the target is the origin at the same
    // depth.
    return position ? glm::vec3(*position, 1.0f) : glm::vec3(0.0f, 0.0f, 1.0f);
}

}  // namespace kelvane
