#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "core/Engine.h"
#include "systems/enemies/PathSearch.h"

namespace kelvane {

// A level for the combat benchmarks: a 100 by 100 map of 32-unit cells with
// a fifth of them walled at random (the same seed every run), the player on
// the centre cell and the free cells in a shuffled order for enemies.
struct CombatArena {
    static constexpr int kCells = 100;
    static constexpr float kCellSize = 32.0f;
    static constexpr int kWallPercent = 20;

    Entity player = kNoEntity;
    Cell playerCell{kCells / 2, kCells / 2};
    std::vector<Cell> freeCells;  // shuffled, the player's cell left out
};

// Builds the arena in the engine's world. With walledIn the eight cells
// round the player are walls too, so no enemy can reach it.
CombatArena BuildCombatArena(Engine& engine, bool walledIn);
void ClearCombatArena(Engine& engine);

glm::vec2 CentreOfCell(Cell cell);
// What the enemies' path finder treats as a wall.
bool IsWallCell(Engine& engine, Cell cell);

}  // namespace kelvane
