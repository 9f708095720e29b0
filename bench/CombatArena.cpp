/*
 * Lays out and clears the world that the combat benchmarks run in. BuildCombatArena clears the
 * engine's world, picks the walls from a shuffled list of cell indices, then creates the wall
 * entities, the tile map, the player and the collision partition. The map numbers a cell as row *
 * 100 + column, and the cell helpers use the same rows and columns.
 */
#include "CombatArena.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "ecs/ComponentLookup.h"
#include "ecs/components/Components.h"
#include "systems/motion/CollisionSystem.h"

namespace kelvane {

// Rows count down from the top while world y grows upwards, so x comes from the column and y from
// the row. Cell {0, 0} is centred at (16, 3184) and the player's cell {50, 50} at (1616, 1584).
glm::vec2 CentreOfCell(Cell cell) {
    const float top = CombatArena::kCells * CombatArena::kCellSize;
    return {(static_cast<float>(cell.y) + 0.5f) * CombatArena::kCellSize,
            top - (static_cast<float>(cell.x) + 0.5f) * CombatArena::kCellSize};
}

bool IsWallCell(Engine& engine, Cell cell) {
    const Entity tile = engine.world.gameMap.EntityAtCell(cell.x, cell.y);
    if (tile == kNoEntity) {
        return false;
    }
    const int type = EntityTypeOf(engine.world.ecs, tile);
    return type == EntityType::Wall || type == EntityType::BreakableWall;
}

// The lists, partition and map refer to entities by id, so they are emptied along with the
// entities.
void ClearCombatArena(Engine& engine) {
    engine.world.ecs.DestroyAllEntities();
    engine.world.gameEntities.clear();
    engine.world.entityTypes.clear();
    engine.world.collisionPartition.Reset();
    engine.world.gameMap.PutBack({});
}

CombatArena BuildCombatArena(Engine& engine, bool walledIn) {
    ClearCombatArena(engine);
    CombatArena arena;
    constexpr int kCells = CombatArena::kCells;
    const auto indexOf = [](Cell cell) { return cell.x * kCells + cell.y; };
    std::vector<int> order(kCells * kCells);
    std::iota(order.begin(), order.end(), 0);
    std::minstd_rand random(11);
    std::shuffle(order.begin(), order.end(), random);

    std::vector<bool> wall(order.size(), false);
    // 100 * 100 * 20 / 100 makes the first 2,000 shuffled cells walls.
    for (int i = 0; i < kCells * kCells * CombatArena::kWallPercent / 100; ++i) {
        wall[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = true;
    }
    // Overrides the random walls round the player, whose own cell is always opened. A walled-in
    // player needs all eight neighbours blocked, since the list search also steps diagonally.
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const Cell cell{arena.playerCell.x + dr, arena.playerCell.y + dc};
            wall[static_cast<std::size_t>(indexOf(cell))] = walledIn && (dr != 0 || dc != 0);
        }
    }

    GameMap::Contents map;
    map.width = map.height = kCells;
    map.tileX = map.tileY = CombatArena::kCellSize;
    map.gridMax = glm::vec2{kCells * CombatArena::kCellSize};
    map.loaded = true;
    EcsCore& ecs = engine.world.ecs;
    std::vector<Entity> walls;
    // Walking the shuffled order again is what leaves freeCells shuffled. Index 5050 turns back
    // into cell {50, 50}.
    for (const int index : order) {
        const Cell cell{index / kCells, index % kCells};
        if (!wall[static_cast<std::size_t>(index)]) {
            if (cell != arena.playerCell) {
                arena.freeCells.push_back(cell);
            }
            continue;
        }
        const Entity entity = ecs.CreateEntity();
        ecs.AddComponent(entity, EntityComponent{.Type = EntityType::Wall});
        ecs.AddComponent(entity, TransformComponent{.Position = CentreOfCell(cell)});
        ColliderComponent collider;
        collider.Box.Size = CombatArena::kCellSize;
        ecs.AddComponent(entity, collider);
        engine.world.gameEntities.push_back(entity);
        map.cellToEntity[index] = entity;
        map.entityToCell[entity] = index;
        walls.push_back(entity);
    }
    engine.world.gameMap.PutBack(map);

    arena.player = ecs.CreateEntity();
    ecs.AddComponent(arena.player, EntityComponent{.Type = EntityType::Player});
    ecs.AddComponent(arena.player, TransformComponent{.Position = CentreOfCell(arena.playerCell)});
    engine.world.gameEntities.push_back(arena.player);
    ecs.SetPlayer(arena.player);

    // The first collision step sets the walls' boxes up; the partition then
    // holds them, as a level's map hands them over.
    ecs.GetSystem<CollisionSystem>()->Update();
    engine.world.collisionPartition.SetBounds({0.0f, 0.0f}, map.gridMax);
    for (const Entity entity : walls) {
        engine.world.collisionPartition.Insert(entity);
    }
    return arena;
}

}  // namespace kelvane
