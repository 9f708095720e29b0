/*
 * Adds half the Scene image's size, in world units, to the camera's position; without a frame
 * buffer the position itself is the result.
 */
#include "editor/ViewCentre.h"

#include "core/Engine.h"

namespace kelvane {

glm::vec2 ViewCentre(const Engine& engine) {
    const EditorCamera& camera = engine.editorCamera;
    const auto target = engine.renderer.EditorFrameBuffer();
    const glm::vec2 pixels =
        target ? glm::vec2{static_cast<float>(target->width), static_cast<float>(target->height)}
               : glm::vec2{0.0f};
    // An 800 by 600 image at zoom 2 adds (200, 150).
    return glm::vec2(camera.position) + pixels / (2.0f * camera.zoom);
}

}  // namespace kelvane
