/*
 * Takes entities out of the world, singly or all at once. A single entity is routed to one of the
 * factory's destroy functions by a linear search of the UI list, while the full clear empties the
 * lists itself and destroys the entities in one ECS call.
 */
#include "world/EntityDestruction.h"

#include <algorithm>
#include <vector>

#include "world/EntityFactory.h"
#include "world/World.h"

namespace kelvane {
namespace {

bool Lists(const std::vector<Entity>& list, Entity entity) {
    return std::find(list.begin(), list.end(), entity) != list.end();
}

}  // namespace

void DestroyListedEntity(World& world, Entity entity) {
    // An id in neither list takes the game path, where Unlist leaves list and selection alone.
    if (Lists(world.uiEntities, entity)) {
        DestroyUIEntity(world, entity);
    } else {
        DestroyGameEntity(world, entity);
    }
}

bool IsListedAlive(const World& world, Entity entity) {
    return world.ecs.IsAlive(entity) &&
           (Lists(world.gameEntities, entity) || Lists(world.uiEntities, entity));
}

void DestroyAllEntitiesAndMaps(World& world) {
    world.gameEntities.clear();
    world.uiEntities.clear();
    world.entityTypes.clear();
    world.uiButtons.clear();
    world.selectedGameEntity = 0;
    world.selectedUIEntity = 0;
    world.ecs.DestroyAllEntities();
    // Ids start again from 0; the old player id would name another entity.
    world.ecs.SetPlayer(kNoEntity);
    world.tileGrid.ResetTiles();
    world.tileGrid.RebuildGrid();
    world.tileGrid.show = false;
    world.gameMap.ResetMap();
    world.collisionPartition.Reset();
}

}  // namespace kelvane
