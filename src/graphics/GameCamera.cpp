/*
 * Computes the game's orthographic projection and view matrices from the window, the scene index
 * and the camera and player positions. Update takes the editor or the in-game path, and the latter
 * splits into levels, menus and other scenes. The eye handed to LookFromEye is the view's
 * lower-left corner, while centre_ keeps the middle for FitDesign. Shake belongs after Update: it
 * replaces the matrices but leaves centre_ alone.
 */
#include "graphics/GameCamera.h"

#include <algorithm>
#include <cmath>

#include "graphics/CameraMath.h"

namespace kelvane {
namespace {

// The playable levels zoom in; the menu-like scenes show the window 1:1.
constexpr float kLevelZoom = 2.0f;
// Scenes of no listed kind look from slightly below and left of the camera.
constexpr glm::vec2 kUnlistedSceneShift{10.0f, 10.0f};

bool IsLevel(std::uint64_t index) {
    return index == 3 || index == 7 || index == 8;
}

bool IsMenu(std::uint64_t index) {
    switch (index) {
        case 1:
        case 2:
        case 4:
        case 5:
        case 9:
        case 10:
        case 11:
            return true;
        default:
            return false;
    }
}

// Half the window, halved as whole pixels.
glm::vec2 HalfWindow(const GameCameraScene& scene) {
    return {static_cast<float>(scene.width / 2), static_cast<float>(scene.height / 2)};
}

glm::vec2 WindowSize(const GameCameraScene& scene) {
    return {static_cast<float>(scene.width), static_cast<float>(scene.height)};
}

// Widths in the levels are cut to two decimals.
float TwoDecimals(float value) {
    return std::floor(value * 100.0f) / 100.0f;
}

bool CanUpdate(const GameCameraScene& scene) {
    return scene.cameraPosition != nullptr && scene.width > 0 && scene.height > 0;
}

}  // namespace

void GameCamera::Update(const GameCameraScene& scene) {
    if (!CanUpdate(scene)) {
        return;
    }
    if (scene.editorEnabled) {
        UpdateInEditor(scene);
    } else {
        UpdateInGame(scene);
    }
}

void GameCamera::UpdateInGame(const GameCameraScene& scene) {
    glm::vec2& camera = *scene.cameraPosition;
    const glm::vec2 window = WindowSize(scene);
    const glm::vec2 half = HalfWindow(scene);
    if (IsLevel(scene.scriptIndex)) {
        zoom = std::max(zoom, kLevelZoom);
        if (!scene.hasPlayer) {
            projection_ = Ortho(window.x / zoom, window.y / zoom);
            LookFromEye(camera - half / zoom);
            centre_ = camera;
            return;
        }
        // A player without a position leaves the matrices and centre_ as they were.
        if (scene.playerPosition == nullptr) {
            return;
        }
        // Centre the player; the Camera entity ends the update on the player.
        camera = *scene.playerPosition - half / zoom;
        // In a 1280 x 720 window at zoom 2 with the player at (1000, 500), the corner is (680,
        // 320) and the extent 640 x 360.
        projection_ = Ortho(TwoDecimals(window.x / zoom), TwoDecimals(window.y / zoom));
        LookFromEye(camera);
        // The entity held the corner only for the view; Shake subtracts half the window from it
        // again, so it must end on the player.
        camera = *scene.playerPosition;
        centre_ = camera;
    } else if (IsMenu(scene.scriptIndex)) {
        zoom = 1.0f;
        projection_ = Ortho(window.x, window.y);
        LookFromEye(camera - half);
        centre_ = camera;
    } else {
        // Zoom is not set on this path, so it carries over from the scene before.
        projection_ = Ortho(window.x / zoom, window.y / zoom);
        LookFromEye(camera - kUnlistedSceneShift - half / zoom);
        centre_ = camera - kUnlistedSceneShift;
    }
}

void GameCamera::UpdateInEditor(const GameCameraScene& scene) {
    glm::vec2& camera = *scene.cameraPosition;
    glm::vec2 eye = camera / zoom;
    if (scene.hasPlayer && scene.playerPosition != nullptr) {
        eye = *scene.playerPosition;
        if (scene.simulating) {
            camera = eye;
        }
    }
    const glm::vec2 window = WindowSize(scene);
    projection_ = Ortho(window.x / zoom, window.y / zoom);
    LookFromEye(eye);
    // The eye is a corner here, so half the visible extent is added to reach the centre.
    centre_ = eye + window / (2.0f * zoom);
}

void GameCamera::Shake(float amplitudeX, float amplitudeY, float r1, float r2,
                       const GameCameraScene& scene) {
    if (!CanUpdate(scene)) {
        return;
    }
    const glm::vec2 camera = *scene.cameraPosition;
    const glm::vec2 half = HalfWindow(scene);
    LookFromEye(
        {r1 * amplitudeX + camera.x - half.x / zoom, r2 * amplitudeY + camera.y - half.y / zoom});
    const glm::vec2 window = WindowSize(scene);
    projection_ = Ortho(window.x / zoom, window.y / zoom);
}

// The tighter side sets the scale: a 1280 x 720 design in a 640 x 480 window gives min(0.5, 0.67)
// = 0.5 pixels per unit and an extent of 1280 x 960. The design and window sides must be above
// zero, as they end up as divisors.
DesignView GameCamera::FitDesign(glm::vec2 design, int width, int height) const {
    const glm::vec2 window{static_cast<float>(width), static_cast<float>(height)};
    const float pixelsPerUnit = std::min(window.x / design.x, window.y / design.y);
    const glm::vec2 extent = window / pixelsPerUnit;
    return {Ortho(extent.x, extent.y), LookMatrix(centre_ - extent / 2.0f)};
}

void GameCamera::LookFromEye(glm::vec2 eye) {
    view_ = LookMatrix(eye);
}

glm::mat4 GameCamera::LookMatrix(glm::vec2 eye) const {
    // The target moves with the eye, so the viewing direction is lookOffset at any position; the
    // default looks from z 1 to z 0.
    return LookFrom({eye, 1.0f}, {eye.x + lookOffset.x, eye.y + lookOffset.y, lookOffset.z + 1.0f},
                    up);
}

}  // namespace kelvane
