#pragma once

#include <glm/vec2.hpp>

namespace kelvane {

class Engine;

// The world point at the middle of the Scene window's image, where what the
// designer adds without pointing at a place appears.
glm::vec2 ViewCentre(const Engine& engine);

}  // namespace kelvane
