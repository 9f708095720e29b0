/*
 * Copies the editable state of a world into a value and later writes it back field by field. The
 * ECS, the map and the tile grid go through their own save and restore calls; the rest is plain
 * assignment. The collision partition is not saved: it is emptied and filled again from the
 * restored map.
 */
#include "world/WorldSnapshot.h"

#include "world/MapPartition.h"
#include "world/World.h"

namespace kelvane {

WorldSnapshot TakeWorldSnapshot(const World& world) {
    // The braces fill WorldSnapshot by position, so this order has to match its field order;
    // swapping the two selections, which share a type, would still compile.
    return {world.ecs.TakeSnapshot(),
            world.gameEntities,
            world.uiEntities,
            world.entityTypes,
            world.selectedGameEntity,
            world.selectedUIEntity,
            world.uiButtons,
            world.gameMap.Keep(),
            world.tileGrid.Keep(),
            world.sceneNames,
            world.currentScene,
            world.currentSceneIndex,
            world.currentGameScriptIndex};
}

void RestoreWorldSnapshot(World& world, const WorldSnapshot& snapshot) {
    world.ecs.RestoreSnapshot(snapshot.ecs);
    world.gameEntities = snapshot.gameEntities;
    world.uiEntities = snapshot.uiEntities;
    world.entityTypes = snapshot.entityTypes;
    world.selectedGameEntity = snapshot.selectedGameEntity;
    world.selectedUIEntity = snapshot.selectedUIEntity;
    world.uiButtons = snapshot.uiButtons;
    world.gameMap.PutBack(snapshot.gameMap);
    world.tileGrid.PutBack(snapshot.tileGrid);
    world.sceneNames = snapshot.sceneNames;
    world.currentScene = snapshot.currentScene;
    world.currentSceneIndex = snapshot.currentSceneIndex;
    world.currentGameScriptIndex = snapshot.currentGameScriptIndex;
    world.RequestSceneChange({}, false);

    // The partition lists bodies by the boxes they had when they were
    // admitted; those of the simulation are gone.
    world.collisionPartition.Reset();
    // Has to come after the map is put back; without a map nothing is admitted.
    if (world.gameMap.HasMap()) {
        AdmitMapToPartition(world, world.gameMap);
    }
}

}  // namespace kelvane
