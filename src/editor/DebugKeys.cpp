/*
 * Gives three keys a meaning in the stopped editor. DebugKeyFor decides whether a pressed key
 * counts at all, and RunDebugKey carries out the action on the world, doing nothing when the
 * entity it needs is not there.
 */
#include "editor/DebugKeys.h"

#include <GLFW/glfw3.h>

#include "core/CameraControl.h"
#include "core/Engine.h"
#include "ecs/components/TransformComponent.h"
#include "editor/EntityLabels.h"

namespace kelvane {

std::optional<DebugKey> DebugKeyFor(int key, bool playing, bool typing) {
    if (playing || typing) {
        return std::nullopt;
    }
    switch (key) {
        case GLFW_KEY_TAB:
            return DebugKey::SnapToGrid;
        case GLFW_KEY_LEFT_SHIFT:
            return DebugKey::CameraToSelection;
        case GLFW_KEY_RIGHT_SHIFT:
            return DebugKey::LockCamera;
        default:
            return std::nullopt;
    }
}

void RunDebugKey(Engine& engine, DebugKey key) {
    World& world = engine.world;
    if (world.gameEntities.empty()) {
        return;
    }
    // Locking needs no selection, so it is dealt with before the selected entity is looked up.
    if (key == DebugKey::LockCamera) {
        engine.gameCamera.SetLockFlag(true);
        return;
    }
    const Entity selected = ListedEntity(world.ecs, world.gameEntities, world.selectedGameEntity);
    if (selected == kNoEntity || !world.ecs.HasComponent<TransformComponent>(selected)) {
        return;
    }
    // A copy, not a reference: snapping changes the transform that the position is read from.
    const glm::vec2 position = world.ecs.GetComponent<TransformComponent>(selected).Position;
    if (key == DebugKey::SnapToGrid) {
        world.tileGrid.SnapToTile(selected, position);
        return;
    }
    const Entity camera = FindCameraEntity(engine);
    // With the camera itself selected there is nothing to move.
    if (camera != kNoEntity && camera != selected) {
        world.ecs.GetComponent<TransformComponent>(camera).Position = position;
    }
}

}  // namespace kelvane
