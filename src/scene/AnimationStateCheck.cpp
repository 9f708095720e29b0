/*
 * Goes through the game and UI entities of a world, looks each animation state up in the library,
 * and logs the ones that lead nowhere. It needs the scene's entities to be loaded already.
 */
#include "scene/AnimationStateCheck.h"

#include <set>
#include <utility>

#include "base/Log.h"
#include "ecs/components/AnimationComponent.h"
#include "ecs/components/EntityComponent.h"
#include "format/GameNames.h"
#include "world/AnimationLibrary.h"
#include "world/World.h"

namespace kelvane {

void WarnOfUnknownAnimationStates(World& world, const AnimationLibrary& library,
                                  const std::function<std::string(Entity)>& fileOf) {
    std::set<std::pair<std::string, std::string>> told;
    EcsCore& ecs = world.ecs;
    for (const auto* list : {&world.gameEntities, &world.uiEntities}) {
        for (const Entity entity : *list) {
            // Liveness is tested first, so that a dead entity is not asked for its components.
            if (!ecs.IsAlive(entity) || !ecs.HasComponent<AnimationComponent>(entity) ||
                !ecs.HasComponent<EntityComponent>(entity)) {
                continue;
            }
            const std::string& state = ecs.GetComponent<AnimationComponent>(entity).AnimationState;
            const int type = ecs.GetComponent<EntityComponent>(entity).Type;
            // The lookup takes type and state together: a name known for one type can still be
            // unknown for another.
            if (IsAnimationTag(state) || library.Find(type, state) != nullptr) {
                continue;
            }
            const std::string file = fileOf(entity);
            // The type is not part of the key: ten entities of one file sharing a wrong name give
            // one warning, which names the first of them.
            if (told.emplace(file, state).second) {
                Log()->warn(
                    "AnimationState '{}' of entity {} in file '{}' names no animation of "
                    "type {}; the sprite keeps its stored frame",
                    state, entity, file, EntityTypeName(type));
            }
        }
    }
}

}  // namespace kelvane
