#include "world/EntityDestruction.h"

#include <algorithm>
#include <vector>

#include "core/Engine.h"
#include "world/EntityFactory.h"

namespace kelvane {
namespace {

bool Lists(const std::vector<Entity>& list, Entity entity) {
    return std::find(list.begin(), list.end(), entity) != list.end();
}

}  // namespace

void DestroyListedEntity(Entity entity) {
    if (Lists(GetEngine().uiEntities, entity)) {
        DestroyUIEntity(entity);
    } else {
        DestroyGameEntity(entity);
    }
}

bool IsListedAlive(Entity entity) {
    const Engine& engine = GetEngine();
    return engine.ecs.IsAlive(entity) &&
           (Lists(engine.gameEntities, entity) || Lists(engine.uiEntities, entity));
}

}  // namespace kelvane
