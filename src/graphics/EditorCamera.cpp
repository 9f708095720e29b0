#include "graphics/EditorCamera.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "graphics/CameraMath.h"

namespace kelvane {
namespace {

constexpr float kGlideRate = 7.0f;
constexpr float kGlideEndDistance = 1.0f;
// A framed box leaves a tenth of the view free around it.
constexpr float kFrameMargin = 1.1f;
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

void EditorCamera::ZoomAbout(float factor, glm::vec2 worldPoint) {
    const float next = std::clamp(zoom * factor, kMinZoom, kMaxZoom);
    // The corner keeps its distance to the point, measured in pixels.
    const glm::vec2 corner = worldPoint - (worldPoint - glm::vec2(position)) * (zoom / next);
    position.x = corner.x;
    position.y = corner.y;
    zoom = next;
}

void EditorCamera::Frame(glm::vec2 low, glm::vec2 high, glm::vec2 viewPixels, bool fit) {
    if (viewPixels.x <= 0.0f || viewPixels.y <= 0.0f) {
        return;
    }
    const glm::vec2 size = glm::max(high - low, glm::vec2(1.0f)) * kFrameMargin;
    const float fitting = std::min(viewPixels.x / size.x, viewPixels.y / size.y);
    zoom = std::clamp(fit ? fitting : std::min(zoom, fitting), kMinZoom, kMaxZoom);
    const glm::vec2 corner = (low + high) / 2.0f - viewPixels / (2.0f * zoom);
    position.x = corner.x;
    position.y = corner.y;
    gliding = false;
}

void EditorCamera::GlideTo(glm::vec2 target) {
    glideTarget = target;
    gliding = true;
}

}  // namespace kelvane
