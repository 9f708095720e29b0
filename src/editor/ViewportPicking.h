#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <optional>
#include <vector>

#include "ecs/Entity.h"
#include "editor/EditorLayout.h"

namespace kelvane {

class EcsCore;
struct World;

// A selected index that names no entity of its list: what a scene that has
// just been opened starts with, so that a stray Delete removes nothing.
inline constexpr std::uint64_t kNoSelection = std::numeric_limits<std::uint64_t>::max();

// The world point under a screen point of the Scene image: its place in the
// image's rectangle, y flipped, through the inverse of the projection and view
// that drew the frame, so that it holds for any layout, image size and zoom.
glm::vec2 CursorToWorld(glm::vec2 cursor, const PanelRect& image, const glm::mat4& projection,
                        const glm::mat4& view);

// The screen point of a world point: the inverse of CursorToWorld.
glm::vec2 WorldToCursor(glm::vec2 point, const PanelRect& image, const glm::mat4& projection,
                        const glm::mat4& view);

// Whether the point lies in the box of that centre and size, edges included.
bool BoxContains(glm::vec2 centre, glm::vec2 size, glm::vec2 point);

// Whether the box of that centre and size and the rectangle spanned by two
// corners (in any order) overlap, touching edges included.
bool BoxTouchesRect(glm::vec2 centre, glm::vec2 size, glm::vec2 cornerA, glm::vec2 cornerB);

// The list position of the live entity whose transform's box (rotation
// ignored) holds the point: the first one that is not floor, else the first
// floor, so that what stands on the ground is picked before the ground.
std::optional<std::size_t> PickIndex(EcsCore& ecs, const std::vector<Entity>& list,
                                     glm::vec2 point);

// Whether the entity is ground to draw a selection rectangle over: a floor
// tile or nothing that could be picked.
bool IsBackground(EcsCore& ecs, Entity entity);

// Every live entity of the list whose box the rectangle touches, in list
// order, leaving out floors and the camera: what a rubber band selects.
std::vector<Entity> EntitiesTouching(EcsCore& ecs, const std::vector<Entity>& list,
                                     glm::vec2 cornerA, glm::vec2 cornerB);

// The list the editor works on, the game entities or (in UI Mode) the UI
// entities, with its selected index.
struct EditedList {
    std::vector<Entity>& entities;
    std::uint64_t& selected;
    bool ui;
};
EditedList CurrentList(World& world, bool uiMode);

// The selected entity of the list, if its index is in range and it lives.
Entity SelectedEntity(EcsCore& ecs, const std::vector<Entity>& list, std::uint64_t selected);
// The game entity the editor has selected, if it is listed and alive.
Entity SelectedGameEntity(const World& world);

// Selects the entity in its list; kNoEntity, or an entity the list does not
// hold, clears the selection.
void SelectInList(EditedList list, Entity entity);

// Destroys the entity, with its children, through its list, unless it is
// the scene's camera or no longer listed; true when something was destroyed.
bool DeleteListedEntity(World& world, EditedList list, Entity entity, Entity camera);
// The same for the selected game entity.
bool DeleteSelectedGameEntity(World& world, Entity camera);

}  // namespace kelvane
