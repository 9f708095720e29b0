#pragma once

#include "core/Engine.h"

namespace kelvane {

// The simulation benchmark's level: a 100 by 100 map of 32-unit cells, 5,000
// cells walled, 2,000 of the others holding an enemy pushed in its own
// direction. The same seed gives the same level every time.
inline constexpr int kMapCells = 100;
inline constexpr float kCellSize = 32.0f;
inline constexpr int kWalls = 5000;
inline constexpr int kMovingBodies = 2000;

void ClearWorld(Engine& engine);
// Builds the level into an engine's emptied world; `partitioned` hands the
// partition the map's bounds and walls, as a grid map does.
void BuildLevel(Engine& engine, bool partitioned);
// One fixed step of physics and collision, with the partition's merge.
void StepLevel(Engine& engine);

}  // namespace kelvane
