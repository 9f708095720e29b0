#include "graphics/EditorCamera.h"

#include <algorithm>
#include <cmath>

#include "graphics/CameraMath.h"

namespace kelvane {
namespace {

constexpr float kGlideRate = 7.0f;
constexpr float kGlideEndDistance = 1.0f;
constexpr float kZoomStep = 0.05f;
constexpr float kMaxZoomBeforeStep = 1.5f;
constexpr float kMinZoomBeforeStep = 0.5f;
// Sprites lie at z = 0 and debug lines at z = 1; the eye stands behind both,
// so that the lines fall inside the clip volume and in front of the sprites.
constexpr glm::vec3 kEyeLift{0.0f, 0.0f, 2.0f};

}  // namespace

void EditorCamera::Reset(bool editorEnabled) {
    panSpeed = 0.1f;
    zoom = 1.0f;
    position = glm::vec3(0.0f);
    followSuppressed = !editorEnabled;
}

void EditorCamera::Glide(float deltaTime) {
    if (!gliding) {
        return;
    }
    // Closing at most the whole distance in one frame: a long frame lands
    // on the target instead of overshooting it.
    const float factor = std::min(1.0f, kGlideRate * deltaTime);
    const glm::vec2 current(position);
    const glm::vec2 next = current + factor * (glideTarget - current);
    position.x = next.x;
    position.y = next.y;
    const glm::vec2 remaining = glm::abs(glideTarget - next);
    if (remaining.x < kGlideEndDistance || remaining.y < kGlideEndDistance) {
        gliding = false;
    }
}

void EditorCamera::Update(const EditorCameraScene& scene) {
    Glide(scene.deltaTime);
    if (scene.width <= 0 || scene.height <= 0) {
        return;
    }
    const glm::vec2 half{static_cast<float>(scene.width / 2), static_cast<float>(scene.height / 2)};
    if (scene.scriptIndex == 3) {
        zoom = 2.0f;
    } else if (scene.scriptIndex == 1 || scene.scriptIndex == 4 || scene.scriptIndex == 5) {
        zoom = 1.0f;
        position = glm::vec3(-half, 0.0f);
    }
    if (scene.followedPlayer != nullptr) {
        position = glm::vec3(*scene.followedPlayer - half / zoom, 0.0f);
    }
    projection_ =
        Ortho(static_cast<float>(scene.width) / zoom, static_cast<float>(scene.height) / zoom);
    const glm::vec3 eye = position + kEyeLift;
    view_ = LookFrom(eye, eye + lookOffset, up);
}

void EditorCamera::Pan(int direction, float speed, float deltaTime) {
    const float step = speed * deltaTime;
    switch (direction) {
        case Up:
            position.y += step;
            break;
        case Down:
            position.y -= step;
            break;
        case Left:
            position.x -= step;
            break;
        case Right:
            position.x += step;
            break;
        default:
            break;
    }
}

void EditorCamera::Zoom(int step) {
    if (step == In && zoom <= kMaxZoomBeforeStep) {
        zoom += kZoomStep;
    } else if (step == Out && zoom >= kMinZoomBeforeStep) {
        zoom -= kZoomStep;
    }
}

void EditorCamera::GlideTo(glm::vec2 target) {
    glideTarget = target;
    gliding = true;
}

}  // namespace kelvane
