#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ecs/Entity.h"

namespace kelvane {

class EcsCore;
struct World;

// The name the editor shows for an entity: its type's name while the
// entity keeps the default name, its own name otherwise.
std::string DisplayName(EcsCore& ecs, Entity entity);

// One entity of the Hierarchy's removal list: what is shown and which
// entity it stands for, so that an entity left out of the list (no entity
// record) never shifts a choice onto its neighbour.
struct RemovalEntry {
    std::string label;
    Entity entity = kNoEntity;
};

std::vector<RemovalEntry> RemovalEntries(EcsCore& ecs, const std::vector<Entity>& list);

// Destroys the chosen entity through its list (scene or UI), with its
// children, when it is still listed and alive and is not the scene's camera. Returns the console
// line, naming the position the entity had in its list, or empty when nothing was destroyed.
std::string DestroyChosenEntity(World& world, bool uiList, Entity chosen, Entity camera);

// The entity at the list position when it is live and has an entity record,
// else kNoEntity.
Entity ListedEntity(EcsCore& ecs, const std::vector<Entity>& list, std::uint64_t index);

}  // namespace kelvane
