#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ecs/Entity.h"

namespace kelvane {

class ISerializer;
class EcsCore;

// Writes entities in the layout the entity loader reads: the root element,
// `Entities`/`TotalCount` (when asked for), then Entity0 .. Entity(N-1), each
// with every component it has, value and trigger elements included. Parents
// are named by their index among the written entities, the way loading
// numbers them; a parent that is not written leaves the link out.
void WriteEntities(ISerializer& writer, EcsCore& ecs, const std::string& root,
                   const std::vector<Entity>& entities, bool withTotalCount = true);

// The value elements an entity's components hold in a document, by component
// element: a document that leaves values to the loader's defaults can be
// written again leaving out the same ones.
using ValueLayout = std::map<std::string, std::set<std::string, std::less<>>, std::less<>>;

// Files that hold entities among other values (grid and map files) add
// their own elements under the root, and a first element in each entity.
// With a layout for an entity, its components listed there are written with
// those value elements only.
struct EntityFileExtras {
    std::function<void(ISerializer&)> rootValues;
    std::function<void(ISerializer&, Entity)> entityPrefix;
    std::function<const ValueLayout*(Entity)> layout;
    // The animation name an entity was loaded with when it has no animation
    // component (a preset's buttons are found by it); empty for none.
    std::function<std::string(Entity)> animationName;
    // Links to entities the file does not hold, with the number each is
    // written as: a preset loads over a scene and names the scene's own
    // entities (Entity0, its camera) by their ids in the world.
    std::map<Entity, std::size_t> outsideLinks;
};

void WriteEntities(ISerializer& writer, EcsCore& ecs, const std::string& root,
                   const std::vector<Entity>& entities, const EntityFileExtras& extras);

}  // namespace kelvane
