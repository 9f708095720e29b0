#include "ecs/FreeIdClaim.h"

#include <vector>

#include "base/Assert.h"
#include "ecs/EcsCore.h"

namespace kelvane {

// Free ids come out at the front of their queue and go back in at its end.
// Taking the ids ahead of the wanted one out and putting them back, then
// cycling the rest behind them, leaves the queue as it was without it.
Entity CreateEntityWithId(EcsCore& ecs, Entity entity) {
    KELVANE_ASSERT(entity < MAX_ENTITIES && !ecs.IsAlive(entity),
                   "CreateEntityWithId: the id asked for is not free");
    std::vector<Entity> ahead;
    for (Entity next = ecs.CreateEntity(); next != entity; next = ecs.CreateEntity()) {
        ahead.push_back(next);
    }
    const std::uint32_t behind = MAX_ENTITIES - ecs.GetLivingEntityCount();
    for (const Entity id : ahead) {
        ecs.DestroyEntity(id);
    }
    for (std::uint32_t i = 0; i < behind; ++i) {
        ecs.DestroyEntity(ecs.CreateEntity());
    }
    return entity;
}

}  // namespace kelvane
