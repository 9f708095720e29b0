/*
 * Maps the cursor to a world point, finds the entity under a point, and resolves or deletes the
 * editor's selection. Picking yields a position in the list rather than an entity id, the same
 * form in which the world stores its selection.
 */
#include "editor/ViewportPicking.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "ecs/EcsCore.h"
#include "ecs/components/TransformComponent.h"
#include "editor/EntityFamily.h"
#include "world/EntityFactory.h"
#include "world/World.h"

namespace kelvane {

glm::vec2 CursorToWorld(glm::vec2 cursor, const PanelRect& image, const glm::mat4& projection,
                        const glm::mat4& view) {
    // A collapsed panel would otherwise cause a division by zero.
    if (image.width <= 0.0f || image.height <= 0.0f) {
        return {0.0f, 0.0f};
    }
    // For an image 400 wide starting at x = 100, a cursor at 300 gives u = 0.5 and clip x = 0. A
    // cursor on the top edge gives v = 1 and clip y = 1.
    const float u = (cursor.x - image.x) / image.width;
    const float v = 1.0f - (cursor.y - image.y) / image.height;
    const glm::vec4 clip{2.0f * u - 1.0f, 2.0f * v - 1.0f, 0.0f, 1.0f};
    const glm::vec4 world = glm::inverse(projection * view) * clip;
    return glm::vec2(world) / world.w;
}

bool BoxContains(glm::vec2 centre, glm::vec2 size, glm::vec2 point) {
    // A negative size, as on a mirrored entity, still gives a proper box: (-4, 2) has the halves
    // (2, 1).
    const glm::vec2 half = glm::abs(size) / 2.0f;
    return point.x >= centre.x - half.x && point.x <= centre.x + half.x &&
           point.y >= centre.y - half.y && point.y <= centre.y + half.y;
}

std::optional<std::size_t> PickIndex(EcsCore& ecs, const std::vector<Entity>& list,
                                     glm::vec2 point) {
    for (std::size_t index = 0; index < list.size(); ++index) {
        const Entity entity = list[index];
        // The tests run in this order so that the id is in range before the ECS is asked about it,
        // and the transform exists before it is fetched.
        if (entity >= MAX_ENTITIES || !ecs.IsAlive(entity) ||
            !ecs.HasComponent<TransformComponent>(entity)) {
            continue;
        }
        const auto& transform = ecs.GetComponent<TransformComponent>(entity);
        if (BoxContains(transform.Position, transform.Scale, point)) {
            return index;
        }
    }
    return std::nullopt;
}

Entity SelectedGameEntity(const World& world) {
    const auto index = world.selectedGameEntity;
    if (index >= world.gameEntities.size()) {
        return kNoEntity;
    }
    const Entity entity = world.gameEntities[index];
    return entity < MAX_ENTITIES && world.ecs.IsAlive(entity) ? entity : kNoEntity;
}

bool DeleteSelectedGameEntity(World& world, Entity camera) {
    const Entity selected = SelectedGameEntity(world);
    if (selected == kNoEntity || selected == camera) {
        return false;
    }
    DestroyGameEntity(world, selected);
    DestroyDescendants(world, selected);
    return true;
}

}  // namespace kelvane
