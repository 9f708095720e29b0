#pragma once

#include <optional>

namespace kelvane {

class Engine;

// The stopped editor's keys for the game camera and the grid, acting on the
// selected scene entity.
enum class DebugKey { SnapToGrid, CameraToSelection, LockCamera };

// The debug key a pressed key stands for; none while the game plays or a
// text field has the keyboard.
std::optional<DebugKey> DebugKeyFor(int key, bool playing, bool typing);

// Tab snaps the selection to the grid's tile under it, Left Shift puts the
// scene's camera on it, Right Shift locks the game camera. Each needs a
// scene entity list that is not empty.
void RunDebugKey(Engine& engine, DebugKey key);

}  // namespace kelvane
