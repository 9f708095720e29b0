#pragma once

#include <glm/vec3.hpp>
#include <string_view>

namespace kelvane {

// The six named colours sprites, particles and text are tinted with. Any
// other name is black, which is how data misspelling a colour shows up.
glm::vec3 ColourByName(std::string_view name);
bool IsColourName(std::string_view name);

}  // namespace kelvane
