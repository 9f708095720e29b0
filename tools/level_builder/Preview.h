#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <pugixml.hpp>
#include <utility>
#include <vector>

#include "Image.h"

namespace kelvane::content {

// Draws the entities of scene and map documents roughly as the game would:
// each sprite's UV region of its texture (read below `root`) stretched over
// its Transform, higher layers first, lower entity ids on top, alpha tested.
// Trigger boxes are outlined in magenta so their reach can be judged.
// With a window (min and max corners in world units) only that part is drawn.
Image RenderPreview(const std::vector<const pugi::xml_document*>& documents,
                    const std::filesystem::path& root, float pixelsPerUnit,
                    std::optional<std::pair<glm::vec2, glm::vec2>> window = std::nullopt);

}  // namespace kelvane::content
