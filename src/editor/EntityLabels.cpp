/*
 * Turns entities into the text the editor shows and turns a choice from that text back into a
 * checked deletion. Lists may hold dead entities or ones without an entity record, so the lookups
 * test for both before a name is read.
 */
#include "editor/EntityLabels.h"

#include <algorithm>

#include "ecs/components/Components.h"
#include "editor/EntityFamily.h"
#include "world/EntityFactory.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr const char* kDefaultName = "Game Object";

}  // namespace

// The entity must have an entity record; RemovalEntries checks this before calling.
std::string DisplayName(EcsCore& ecs, Entity entity) {
    const auto& record = ecs.GetComponent<EntityComponent>(entity);
    return record.Name == kDefaultName ? std::string(EntityTypeName(record.Type)) : record.Name;
}

std::vector<RemovalEntry> RemovalEntries(EcsCore& ecs, const std::vector<Entity>& list) {
    std::vector<RemovalEntry> entries;
    for (const Entity entity : list) {
        if (!ecs.IsAlive(entity) || !ecs.HasComponent<EntityComponent>(entity)) {
            continue;
        }
        entries.push_back(
            {"Entity " + std::to_string(entity) + " (" + DisplayName(ecs, entity) + ")", entity});
    }
    return entries;
}

std::string DestroyChosenEntity(World& world, bool uiList, Entity chosen, Entity camera) {
    const std::vector<Entity>& list = uiList ? world.uiEntities : world.gameEntities;
    const auto found = std::find(list.begin(), list.end(), chosen);
    if (found == list.end() || !world.ecs.IsAlive(chosen) || (!uiList && chosen == camera)) {
        return {};
    }
    // Taken before the destruction, which may change the list that found points into. The number
    // is the place, not the id: entity 57 in third place gives "Entity 2 Destroyed!".
    const auto position = found - list.begin();
    if (uiList) {
        DestroyUIEntity(world, chosen);
    } else {
        DestroyGameEntity(world, chosen);
    }
    // Works after the parent is gone because the children's links still hold its id.
    DestroyDescendants(world, chosen);
    return "Entity " + std::to_string(position) + " Destroyed!";
}

Entity ListedEntity(EcsCore& ecs, const std::vector<Entity>& list, std::uint64_t index) {
    if (index >= list.size()) {
        return kNoEntity;
    }
    const Entity entity = list[index];
    return ecs.IsAlive(entity) && ecs.HasComponent<EntityComponent>(entity) ? entity : kNoEntity;
}

}  // namespace kelvane
