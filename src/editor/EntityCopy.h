#pragma once

#include <cstddef>
#include <optional>
#include <tuple>

#include "ecs/Entity.h"
#include "ecs/components/Components.h"

namespace kelvane {

struct World;

template <typename... Records>
using OptionalRecords = std::tuple<std::optional<Records>...>;

// One optional copy of every component record an entity may have: undo puts
// back exactly what it took, so no record can be left out.
using ComponentCopies = Rebind<OptionalRecords, ComponentTypes>;

// Everything the world knows about one entity id, as an edit may change it:
// whether it lives, its records, the list that holds it and its place there,
// its entry in the type map and the grid tile it occupies. Putting it back
// restores the entity under the same id.
struct EntityCopy {
    enum class List { None, Game, UI };

    Entity entity = kNoEntity;
    bool alive = false;
    ComponentCopies components;
    List list = List::None;
    std::size_t position = 0;
    std::optional<int> type;
    std::optional<int> tile;

    bool operator==(const EntityCopy&) const = default;
};

EntityCopy CaptureEntity(World& world, Entity entity);

// The memory a kept state costs, records' own storage included.
std::size_t CopyBytes(const EntityCopy& state);

// Makes the world hold exactly these states. Entities that must go are
// destroyed first, so that the ids the others need are free; the rest are
// put back in ascending list position, so that each lands where it stood.
void ApplyCopies(World& world, const std::vector<EntityCopy>& states);

}  // namespace kelvane
