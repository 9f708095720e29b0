#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "Image.h"
#include "ecs/EcsCore.h"

namespace kelvane::content {

// Draws entities roughly as the game would:
// each sprite's UV region of its texture (read below `root`) stretched over
// its Transform, higher layers first, lower entity ids on top, alpha tested.
// Trigger boxes are outlined in magenta so their reach can be judged.
// With a window (min and max corners in world units) only that part is drawn.
Image RenderPreview(EcsCore& ecs, const std::vector<Entity>& entities,
                    const std::filesystem::path& root, float pixelsPerUnit,
                    std::optional<std::pair<glm::vec2, glm::vec2>> window = std::nullopt);

}  // namespace kelvane::content
