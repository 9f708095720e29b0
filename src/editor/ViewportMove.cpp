/*
 * Works out where a drag in the Scene window puts entities and applies it. A grabbed handle is
 * told from the cursor in screen pixels, while targets and distances are in world units.
 * DragTarget gives a free or snapped point, AlongHandle can then hold it to one axis, and MoveBy
 * shifts a set of entities by a distance. None of it keeps state between calls.
 */
#include "editor/ViewportMove.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "ecs/components/TransformComponent.h"
#include "editor/EntityFamily.h"
#include "world/TileGrid.h"
#include "world/World.h"

namespace kelvane {

std::optional<SnapCells> CellsOf(const TileGrid& grid) {
    const GridShape& shape = grid.Shape();
    // CellCentreAt divides by the size, so a grid without one must yield no cells.
    if (shape.tileWidth <= 0.0f || shape.tileHeight <= 0.0f) {
        return std::nullopt;
    }
    return SnapCells{grid.Corners().topLeft, {shape.tileWidth, shape.tileHeight}};
}

glm::vec2 CellCentreAt(glm::vec2 point, const SnapCells& cells) {
    // Floor, not truncation, keeps cells left of the corner right: with corner 0 and size 32, x =
    // -5 gives cell -1 and centre -16.
    const glm::vec2 cell = glm::floor((point - cells.corner) / cells.size);
    return cells.corner + (cell + 0.5f) * cells.size;
}

glm::vec2 DragTarget(glm::vec2 cursor, glm::vec2 grabOffset, const std::optional<SnapCells>& snap) {
    const glm::vec2 free = cursor + grabOffset;
    return snap ? CellCentreAt(free, *snap) : glm::round(free);
}

GizmoHandle GizmoHandleAt(glm::vec2 cursor, glm::vec2 origin) {
    const glm::vec2 from = cursor - origin;
    // Tested before the arrows, since the square covers the start of both.
    if (std::abs(from.x) <= kGizmoGrip && std::abs(from.y) <= kGizmoGrip) {
        return GizmoHandle::Free;
    }
    const float reach = kGizmoArrowLength + kGizmoGrip;
    if (std::abs(from.y) <= kGizmoGrip && from.x > 0.0f && from.x <= reach) {
        return GizmoHandle::AlongX;
    }
    // Screen rows grow downwards: the upward arrow lies above the origin.
    if (std::abs(from.x) <= kGizmoGrip && from.y < 0.0f && -from.y <= reach) {
        return GizmoHandle::AlongY;
    }
    return GizmoHandle::None;
}

glm::vec2 AlongHandle(GizmoHandle handle, glm::vec2 start, glm::vec2 target) {
    switch (handle) {
        case GizmoHandle::AlongX:
            return {target.x, start.y};
        case GizmoHandle::AlongY:
            return {start.x, target.y};
        // Free keeps both axes, and None passes through unchanged too.
        default:
            return target;
    }
}

std::vector<Entity> FamiliesOf(World& world, const std::vector<Entity>& roots) {
    std::vector<Entity> all;
    for (const Entity root : roots) {
        for (const Entity member : WithDescendants(world, root)) {
            // With a parent and its child both in the roots, the child turns up twice; MoveBy
            // would then shift it twice.
            if (std::find(all.begin(), all.end(), member) == all.end()) {
                all.push_back(member);
            }
        }
    }
    return all;
}

void MoveBy(World& world, const std::vector<Entity>& entities, glm::vec2 distance) {
    EcsCore& ecs = world.ecs;
    for (const Entity entity : entities) {
        if (entity < MAX_ENTITIES && ecs.IsAlive(entity) &&
            ecs.HasComponent<TransformComponent>(entity)) {
            ecs.GetComponent<TransformComponent>(entity).Position += distance;
        }
    }
}

}  // namespace kelvane
