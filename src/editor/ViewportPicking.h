#pragma once

#include <cstddef>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "ecs/Entity.h"
#include "editor/EditorLayout.h"

namespace kelvane {

class EcsCore;
struct World;

// The world point under a screen point of the Scene image: its place in the
// image's rectangle, y flipped, through the inverse of the projection and view
// that drew the frame, so that it holds for any layout, image size and zoom.
glm::vec2 CursorToWorld(glm::vec2 cursor, const PanelRect& image, const glm::mat4& projection,
                        const glm::mat4& view);

// Whether the point lies in the box of that centre and size, edges included.
bool BoxContains(glm::vec2 centre, glm::vec2 size, glm::vec2 point);

// The list position of the first live entity whose transform's box (rotation
// ignored) holds the point.
std::optional<std::size_t> PickIndex(EcsCore& ecs, const std::vector<Entity>& list,
                                     glm::vec2 point);

// The game entity the editor has selected, if it is listed and alive.
Entity SelectedGameEntity(const World& world);

// Destroys the selected game entity, with its children, unless it is the
// scene's camera or no longer alive; true when something was destroyed.
bool DeleteSelectedGameEntity(World& world, Entity camera);

}  // namespace kelvane
