/*
 * Copies one listed entity onto a fresh id: first its component records, then its type map entry,
 * and last its place in the list. The list and the selected index are the caller's own and both
 * change; a selection that names no live entity leaves everything untouched.
 */
#include "editor/EntityDuplication.h"

#include <type_traits>

#include "ecs/components/Components.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr float kCopyShift = 60.0f;

template <typename Record>
void CopyRecord(EcsCore& ecs, Entity from, Entity to) {
    if (ecs.HasComponent<Record>(from)) {
        // Copied out first, so that the add does not work from a reference into the storage it
        // adds to.
        Record copy = ecs.GetComponent<Record>(from);
        ecs.AddComponent(to, std::move(copy));
    }
}

}  // namespace

Entity DuplicateSelected(World& world, std::vector<Entity>& list, std::uint64_t& selected) {
    EcsCore& ecs = world.ecs;
    // selected is a list position, not an entity id; the bounds test must come first, as it guards
    // the subscript.
    if (selected >= list.size() || !ecs.IsAlive(list[selected])) {
        return kNoEntity;
    }
    const Entity source = list[selected];
    const Entity copy = ecs.CreateEntity();
    ComponentTypes::ForEach([&]<typename Record>() {
        // A grid's tile table names the entities placed on its cells; a copy
        // would claim them too.
        if constexpr (!std::is_same_v<Record, GridComponent>) {
            CopyRecord<Record>(ecs, source, copy);
        }
    });
    if (ecs.HasComponent<TransformComponent>(copy)) {
        ecs.GetComponent<TransformComponent>(copy).Position.x += kCopyShift;
    }
    if (ecs.HasComponent<EntityComponent>(copy)) {
        ecs.GetComponent<EntityComponent>(copy).Selected = true;
        ecs.GetComponent<EntityComponent>(source).Selected = false;
    }
    if (const auto type = world.entityTypes.find(source); type != world.entityTypes.end()) {
        world.entityTypes[copy] = type->second;
    }
    list.push_back(copy);
    // With four entities listed before, the copy lands at position 4.
    selected = list.size() - 1;
    return copy;
}

}  // namespace kelvane
