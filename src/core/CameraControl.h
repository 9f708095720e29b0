#pragma once

#include <glm/vec3.hpp>

#include "ecs/Entity.h"

namespace kelvane {

class Engine;

// The engine's side of the two cameras: finding the scene's Camera entity and
// player, and feeding them to the camera records.

// The last entity of type Camera in the scene's entity list that is alive and
// has a transform, or kNoEntity.
Entity FindCameraEntity(Engine& engine);

// Back to the editor camera of a fresh scene.
void ResetEditorCamera(Engine& engine);

// The "Camera" section of a frame: the editor camera first in editor mode,
// then always the game camera.
void UpdateCameras(Engine& engine);

// Moves the game view by a random amount up to the amplitudes, drawn from the
// engine's one random source. Called once per frame while a shake lasts; the
// next update restores the steady view.
void ShakeCamera(Engine& engine, float amplitudeX, float amplitudeY);

// (x, y, 1) of the Camera entity; (0, 0, 1) when the scene has none.
glm::vec3 GetCameraTarget(Engine& engine);

}  // namespace kelvane
