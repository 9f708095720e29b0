#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ecs/EcsCore.h"
#include "world/GameMap.h"
#include "world/TileGrid.h"

namespace kelvane {

struct World;

// The edited world as it stood when the designer pressed Play: entities with
// their ids, the lists, selections and type map, the map and the tile grid,
// and which scene is open. Stop puts it back, so that trying the game out
// never costs an edit.
struct WorldSnapshot {
    EcsCore::Snapshot ecs;
    std::vector<Entity> gameEntities;
    std::vector<Entity> uiEntities;
    std::map<Entity, int> entityTypes;
    std::uint64_t selectedGameEntity = 0;
    std::uint64_t selectedUIEntity = 0;
    std::vector<Entity> uiButtons;
    GameMap::Contents gameMap;
    TileGrid::Contents tileGrid;
    std::vector<std::string> sceneNames;
    std::string currentScene;
    std::uint64_t currentSceneIndex = 0;
    std::uint64_t currentGameScriptIndex = 0;
};

WorldSnapshot TakeWorldSnapshot(const World& world);

// Puts the snapshot back and rebuilds what follows from it, as a load
// builds it: the collision partition from the map's bodies. A scene change
// asked for and not yet made is dropped.
void RestoreWorldSnapshot(World& world, const WorldSnapshot& snapshot);

}  // namespace kelvane
