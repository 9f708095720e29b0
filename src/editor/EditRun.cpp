/*
 * Finds edits by comparing entities with their copies from the start of the frame, and groups
 * successive changes into one step of the undo history.
 */
#include "editor/EditRun.h"

#include <algorithm>

#include "editor/UndoHistory.h"
#include "world/World.h"

namespace kelvane {

void EditRun::Track(UndoHistory& history, World& world, std::vector<EntityCopy> frameStart,
                    bool fieldActive) {
    // Another edit may have closed the step meanwhile.
    editing_ = editing_ && history.IsOpen();
    // A step that is already open takes in the changes itself, so no second one is begun.
    if (!editing_ && !history.IsOpen()) {
        const bool changed = std::any_of(
            frameStart.begin(), frameStart.end(),
            [&](const EntityCopy& state) { return CaptureEntity(world, state.entity) != state; });
        if (changed) {
            history.BeginFrom(world, std::move(frameStart));
            editing_ = true;
        }
    }
    // Reached in the same call that opened the step, so a change with no field held opens and
    // closes its step in one frame.
    if (editing_ && !fieldActive) {
        history.End(world);
        editing_ = false;
    }
}

}  // namespace kelvane
