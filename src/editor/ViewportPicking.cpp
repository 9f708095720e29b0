/*
 * Turns cursor positions into world points, finds which listed entities lie there, and keeps or
 * deletes the selection. Picking and rubber-band tests both use a box made from the transform's
 * position and scale. A selection is an index into one of the world's two lists, not an entity id,
 * so it is checked against the list's size and the entity's life on each read. EditedList carries
 * references, so changes made through it land in the world itself.
 */
#include "editor/ViewportPicking.h"

#include <algorithm>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "ecs/EcsCore.h"
#include "ecs/components/EntityComponent.h"
#include "ecs/components/TransformComponent.h"
#include "editor/EntityFamily.h"
#include "world/EntityDestruction.h"
#include "world/EntityFactory.h"
#include "world/World.h"

namespace kelvane {
namespace {

bool HasPickBox(EcsCore& ecs, Entity entity) {
    return entity < MAX_ENTITIES && ecs.IsAlive(entity) &&
           ecs.HasComponent<TransformComponent>(entity);
}

int PickTypeOf(EcsCore& ecs, Entity entity) {
    // An entity without the record counts as None, so it is picked like any other thing that is
    // not floor.
    return ecs.HasComponent<EntityComponent>(entity)
               ? ecs.GetComponent<EntityComponent>(entity).Type
               : EntityType::None;
}

}  // namespace

glm::vec2 CursorToWorld(glm::vec2 cursor, const PanelRect& image, const glm::mat4& projection,
                        const glm::mat4& view) {
    // An image without area would divide by zero below; the world origin stands in.
    if (image.width <= 0.0f || image.height <= 0.0f) {
        return {0.0f, 0.0f};
    }
    const float u = (cursor.x - image.x) / image.width;
    // Screen y grows downwards and clip y upwards: the image's top edge gives v = 1 and clip y =
    // 1, its bottom edge v = 0 and clip y = -1.
    const float v = 1.0f - (cursor.y - image.y) / image.height;
    const glm::vec4 clip{2.0f * u - 1.0f, 2.0f * v - 1.0f, 0.0f, 1.0f};
    const glm::vec4 world = glm::inverse(projection * view) * clip;
    // The divide by w undoes any perspective scaling; under an orthographic projection w is 1.
    return glm::vec2(world) / world.w;
}

glm::vec2 WorldToCursor(glm::vec2 point, const PanelRect& image, const glm::mat4& projection,
                        const glm::mat4& view) {
    const glm::vec4 clip = projection * view * glm::vec4(point, 0.0f, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Normalised (0, 0) lands on the image's middle, and y = 1 on its top edge.
    return {image.x + (ndc.x + 1.0f) / 2.0f * image.width,
            image.y + (1.0f - (ndc.y + 1.0f) / 2.0f) * image.height};
}

bool BoxContains(glm::vec2 centre, glm::vec2 size, glm::vec2 point) {
    // A mirrored entity may have a negative scale, which without the absolute value would put the
    // low edge above the high one and match nothing.
    const glm::vec2 half = glm::abs(size) / 2.0f;
    return point.x >= centre.x - half.x && point.x <= centre.x + half.x &&
           point.y >= centre.y - half.y && point.y <= centre.y + half.y;
}

bool BoxTouchesRect(glm::vec2 centre, glm::vec2 size, glm::vec2 cornerA, glm::vec2 cornerB) {
    const glm::vec2 half = glm::abs(size) / 2.0f;
    // A drag may run in any direction, so the corners are sorted per axis first.
    const glm::vec2 low = glm::min(cornerA, cornerB);
    const glm::vec2 high = glm::max(cornerA, cornerB);
    return centre.x + half.x >= low.x && centre.x - half.x <= high.x &&
           centre.y + half.y >= low.y && centre.y - half.y <= high.y;
}

std::optional<std::size_t> PickIndex(EcsCore& ecs, const std::vector<Entity>& list,
                                     glm::vec2 point) {
    std::optional<std::size_t> floor;
    for (std::size_t index = 0; index < list.size(); ++index) {
        const Entity entity = list[index];
        if (!HasPickBox(ecs, entity)) {
            continue;
        }
        const auto& transform = ecs.GetComponent<TransformComponent>(entity);
        if (!BoxContains(transform.Position, transform.Scale, point)) {
            continue;
        }
        // The first hit that is not floor ends the search, while a floor is only remembered. With
        // two floors and then a wall under the point, the result is 2; without the wall it is 0.
        if (PickTypeOf(ecs, entity) != EntityType::Floor) {
            return index;
        }
        if (!floor) {
            floor = index;
        }
    }
    return floor;
}

bool IsBackground(EcsCore& ecs, Entity entity) {
    // The type is read only once the entity is known to be alive with a transform.
    return !HasPickBox(ecs, entity) || PickTypeOf(ecs, entity) == EntityType::Floor;
}

std::vector<Entity> EntitiesTouching(EcsCore& ecs, const std::vector<Entity>& list,
                                     glm::vec2 cornerA, glm::vec2 cornerB) {
    std::vector<Entity> touched;
    for (const Entity entity : list) {
        if (!HasPickBox(ecs, entity)) {
            continue;
        }
        const int type = PickTypeOf(ecs, entity);
        const auto& transform = ecs.GetComponent<TransformComponent>(entity);
        if (type != EntityType::Floor && type != EntityType::Camera &&
            BoxTouchesRect(transform.Position, transform.Scale, cornerA, cornerB)) {
            touched.push_back(entity);
        }
    }
    return touched;
}

EditedList CurrentList(World& world, bool uiMode) {
    if (uiMode) {
        // The result refers to the world's own list and index, so it must not outlive the world.
        return {world.uiEntities, world.selectedUIEntity, true};
    }
    return {world.gameEntities, world.selectedGameEntity, false};
}

Entity SelectedEntity(EcsCore& ecs, const std::vector<Entity>& list, std::uint64_t selected) {
    // Also catches kNoSelection, the largest index value, which no list size can exceed.
    if (selected >= list.size()) {
        return kNoEntity;
    }
    const Entity entity = list[selected];
    return entity < MAX_ENTITIES && ecs.IsAlive(entity) ? entity : kNoEntity;
}

// Repeats the checks of SelectedEntity for a const world, where that function's non-const EcsCore
// cannot be had.
Entity SelectedGameEntity(const World& world) {
    const auto index = world.selectedGameEntity;
    if (index >= world.gameEntities.size()) {
        return kNoEntity;
    }
    const Entity entity = world.gameEntities[index];
    return entity < MAX_ENTITIES && world.ecs.IsAlive(entity) ? entity : kNoEntity;
}

// The list is passed by value, but its members are references, so the assignment changes the
// world's index.
void SelectInList(EditedList list, Entity entity) {
    const auto found = std::find(list.entities.begin(), list.entities.end(), entity);
    list.selected = found == list.entities.end()
                        ? kNoSelection
                        : static_cast<std::uint64_t>(found - list.entities.begin());
}

bool DeleteListedEntity(World& world, EditedList list, Entity entity, Entity camera) {
    const bool listed =
        std::find(list.entities.begin(), list.entities.end(), entity) != list.entities.end();
    // The camera is refused even when listed. Being listed is tested before life, so an id from
    // outside the list never reaches IsAlive.
    if (entity == camera || !listed || !world.ecs.IsAlive(entity)) {
        return false;
    }
    DestroyListedEntity(world, entity);
    DestroyDescendants(world, entity);
    // What took the deleted entity's place in the list is not selected in
    // its stead: a second Delete would remove it unseen.
    list.selected = kNoSelection;
    return true;
}

bool DeleteSelectedGameEntity(World& world, Entity camera) {
    const EditedList list = CurrentList(world, false);
    // With nothing valid selected, kNoEntity is passed on, and the call returns false as long as
    // the list does not hold that value.
    return DeleteListedEntity(world, list, SelectedGameEntity(world), camera);
}

}  // namespace kelvane
