#pragma once

#include "ecs/Entity.h"

namespace kelvane {

struct World;

// Destroys the entity through the list that holds it (DestroyUIEntity for a
// UI entity, DestroyGameEntity otherwise), so that a UI entity never stays
// behind in the UI list as a dead id that a later clear destroys again.
void DestroyListedEntity(World& world, Entity entity);

// Whether the entity is live and listed as a game or a UI entity.
bool IsListedAlive(const World& world, Entity entity);

// Empties the world of its scene: every entity with its lists and selection,
// the tile grid, the map and the collision partition. Ids start again from 0.
void DestroyAllEntitiesAndMaps(World& world);

}  // namespace kelvane
