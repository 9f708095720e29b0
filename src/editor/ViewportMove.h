#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "ecs/Entity.h"

namespace kelvane {

class TileGrid;
struct World;

// The cells a move snaps to: the corner of one cell and the cells' size.
struct SnapCells {
    glm::vec2 corner{0.0f};
    glm::vec2 size{0.0f};
};

// The tile grid's cells, or none when its tiles have no size.
std::optional<SnapCells> CellsOf(const TileGrid& grid);

// The centre of the cell that holds the point.
glm::vec2 CellCentreAt(glm::vec2 point, const SnapCells& cells);

// Where a dragged entity stands with the cursor at a world point: the cursor
// plus the offset from the cursor to the entity taken when it was grabbed,
// so that the entity does not jump under the cursor; on a cell centre when
// snapping, else on whole units.
glm::vec2 DragTarget(glm::vec2 cursor, glm::vec2 grabOffset, const std::optional<SnapCells>& snap);

// The Gizmo tool's handles around the selected entity, in screen pixels:
// an arrow to the right that moves along x only, one upwards that moves
// along y only, and a square at the centre that moves freely.
enum class GizmoHandle { None, Free, AlongX, AlongY };
inline constexpr float kGizmoArrowLength = 60.0f;
inline constexpr float kGizmoGrip = 7.0f;

// The handle under the cursor, for the gizmo drawn at `origin`.
GizmoHandle GizmoHandleAt(glm::vec2 cursor, glm::vec2 origin);

// The target kept on the handle's axis through the start.
glm::vec2 AlongHandle(GizmoHandle handle, glm::vec2 start, glm::vec2 target);

// The entities and every one of their descendants, each once, in order.
std::vector<Entity> FamiliesOf(World& world, const std::vector<Entity>& roots);

// Moves every live entity with a transform by the distance.
void MoveBy(World& world, const std::vector<Entity>& entities, glm::vec2 distance);

}  // namespace kelvane
