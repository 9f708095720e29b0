#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace kelvane {

// What the cameras give one frame's draws: the matrices of the view, the
// editor's matrices for its debug lines, and the points the light follows.
struct FrameView {
    glm::mat4 projection{1.0f};
    glm::mat4 view{1.0f};
    glm::mat4 lineProjection{1.0f};
    glm::mat4 lineView{1.0f};
    // "Cam_Position" of the light shader.
    glm::vec3 cameraPosition{0.0f, 0.0f, 1.0f};
    // Where the scene light hangs while lighting is on (its z stays the light's).
    glm::vec2 lightTarget{0.0f, 0.0f};
};

}  // namespace kelvane
