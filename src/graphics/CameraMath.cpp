/*
 * Wraps glm's projection and view builders so that callers share one depth range and one
 * handedness.
 */
#include "graphics/CameraMath.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kelvane {
namespace {

constexpr float kFar = 1000.0f;

}  // namespace

glm::mat4 Ortho(float width, float height) {
    return glm::ortho(0.0f, width, 0.0f, height, 0.0f, kFar);
}

glm::mat4 LookFrom(const glm::vec3& eye, const glm::vec3& centre, const glm::vec3& up) {
    return glm::lookAtRH(eye, centre, up);
}

}  // namespace kelvane
