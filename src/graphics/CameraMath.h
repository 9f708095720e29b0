#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace kelvane {

// The orthographic projection of a view w by h world units whose lower-left
// corner is the eye: left 0, right w, bottom 0, top h, near 0, far 1000.
glm::mat4 Ortho(float width, float height);

// A right-handed look-at from the eye to the centre.
glm::mat4 LookFrom(const glm::vec3& eye, const glm::vec3& centre, const glm::vec3& up);

}  // namespace kelvane
