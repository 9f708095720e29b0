/*
 * Copies the whole state of single entities and makes the world match such copies again. A state
 * covers the components, the place in an entity list, the type and the grid tile; what is empty in
 * it was absent and is removed on the way back. CaptureEntity reads a state, ApplyCopies restores
 * a group of them, and CopyBytes estimates the memory one takes. All three walk the same tuple of
 * optional records, so a record type added there is covered by each.
 */
#include "editor/EntityCopy.h"

#include <algorithm>
#include <vector>

#include "ecs/FreeIdClaim.h"
#include "world/World.h"

namespace kelvane {
namespace {

using List = EntityCopy::List;

// Points at the world's own list, or is null for None, which PutBack takes to mean that the entity
// is in neither list.
std::vector<Entity>* ListOf(World& world, List list) {
    switch (list) {
        case List::Game:
            return &world.gameEntities;
        case List::UI:
            return &world.uiEntities;
        case List::None:
            break;
    }
    return nullptr;
}

template <typename Record>
void CaptureRecord(EcsCore& ecs, Entity entity, std::optional<Record>& copy) {
    // A missing record leaves the optional empty, which PutRecord later reads as an order to
    // remove it.
    if (ecs.HasComponent<Record>(entity)) {
        copy = ecs.GetComponent<Record>(entity);
    }
}

// Adds, overwrites or removes the record so that the entity has exactly the copy.
template <typename Record>
void PutRecord(EcsCore& ecs, Entity entity, const std::optional<Record>& copy) {
    const bool has = ecs.HasComponent<Record>(entity);
    if (copy && has) {
        ecs.GetComponent<Record>(entity) = *copy;
    } else if (copy) {
        ecs.AddComponent(entity, *copy);
    } else if (has) {
        ecs.RemoveComponent<Record>(entity);
    }
}

// Storage of the records beyond their own size: particle pools, paths and
// grid lines are what make a state large.
template <typename Record>
std::size_t HeldBytes(const Record&) {
    // The fallback for records without counted storage; the overloads below are preferred for
    // their own types.
    return 0;
}

std::size_t HeldBytes(const ParticleEmitterComponent& record) {
    return record.Particles.capacity() * sizeof(Particle);
}

std::size_t HeldBytes(const AIComponent& record) {
    return record.Path.size() * sizeof(glm::ivec2);
}

std::size_t HeldBytes(const GridComponent& record) {
    return record.Tiles.size() * (sizeof(int) + sizeof(Entity) + 32) +
           (record.RowLines.capacity() + record.ColumnLines.capacity()) * sizeof(GridLine) +
           record.TileCentres.capacity() * sizeof(glm::vec2);
}

void Unlist(World& world, Entity entity) {
    for (std::vector<Entity>* list : {&world.gameEntities, &world.uiEntities}) {
        std::erase(*list, entity);
    }
}

// Searches the breakable walls and then every map cell, so its cost grows with the map.
bool IsMapBody(const World& world, Entity entity) {
    const auto& walls = world.gameMap.breakableWalls;
    if (std::find(walls.begin(), walls.end(), entity) != walls.end()) {
        return true;
    }
    return std::any_of(world.gameMap.Cells().begin(), world.gameMap.Cells().end(),
                       [&](const auto& cell) { return cell.second == entity; });
}

void Remove(World& world, Entity entity) {
    // The tables that know the entity by its id are cleared before it is destroyed, so that none
    // of them keeps an id without an entity.
    world.tileGrid.RemoveFromTile(entity);
    world.entityTypes.erase(entity);
    world.collisionPartition.Remove(entity);
    Unlist(world, entity);
    world.ecs.DestroyEntity(entity);
}

void PutBack(World& world, const EntityCopy& state) {
    EcsCore& ecs = world.ecs;
    const Entity entity = state.entity;
    if (!ecs.IsAlive(entity)) {
        // Copies name their entity by id, so a destroyed one has to come back under the same id.
        CreateEntityWithId(ecs, entity);
    }
    std::apply([&](const auto&... copies) { (PutRecord(ecs, entity, copies), ...); },
               state.components);
    std::vector<Entity>* list = ListOf(world, state.list);
    // Most edits leave the entity where it stood in its list.
    const bool inPlace =
        list != nullptr && state.position < list->size() && (*list)[state.position] == entity;
    if (!inPlace) {
        // Taken out first, so that the position counts the other entities only. Moving A to 2 in
        // {A, B, C} leaves {B, C} and then gives {B, C, A}.
        Unlist(world, entity);
        if (list != nullptr) {
            // The list may be shorter than when the copy was made: position 5 in a list of 3
            // becomes the end.
            const std::size_t position = std::min(state.position, list->size());
            list->insert(list->begin() + static_cast<std::ptrdiff_t>(position), entity);
        }
    }
    if (state.type) {
        world.entityTypes[entity] = *state.type;
    } else {
        world.entityTypes.erase(entity);
    }
    // Done even when the copy has no tile, so that an entity put on the grid since then leaves it.
    world.tileGrid.RemoveFromTile(entity);
    const auto& tiles = world.tileGrid.Tiles();
    // A tile number that the present grid does not reach is passed over, and the entity stays off
    // the grid.
    if (state.tile && static_cast<std::size_t>(*state.tile) < tiles.size()) {
        world.tileGrid.SnapToTile(entity, tiles[static_cast<std::size_t>(*state.tile)].centre);
        // Snapping sets the transform from the tile; the copy already holds it.
        PutRecord(ecs, entity, std::get<std::optional<TransformComponent>>(state.components));
    }
    // Remove takes an entity out of the partition, so a map body that comes back has to be entered
    // again, here with its transform already restored.
    if (world.collisionPartition.IsEnabled() && IsMapBody(world, entity)) {
        world.collisionPartition.Insert(entity);
    }
}

}  // namespace

EntityCopy CaptureEntity(World& world, Entity entity) {
    EntityCopy state;
    state.entity = entity;
    // For a dead entity the id and this flag are the whole state; applying it removes the entity,
    // which is how a creation is undone.
    state.alive = world.ecs.IsAlive(entity);
    if (!state.alive) {
        return state;
    }
    std::apply([&](auto&... copies) { (CaptureRecord(world.ecs, entity, copies), ...); },
               state.components);
    for (const List list : {List::Game, List::UI}) {
        const std::vector<Entity>& entities = *ListOf(world, list);
        if (const auto found = std::find(entities.begin(), entities.end(), entity);
            found != entities.end()) {
            state.list = list;
            state.position = static_cast<std::size_t>(found - entities.begin());
            // The first list that holds the entity counts, with the game list tried before the UI
            // list.
            break;
        }
    }
    if (const auto type = world.entityTypes.find(entity); type != world.entityTypes.end()) {
        state.type = type->second;
    }
    const auto& tiles = world.tileGrid.TileTable();
    if (const auto tile = tiles.find(entity); tile != tiles.end()) {
        state.tile = tile->second;
    }
    return state;
}

std::size_t CopyBytes(const EntityCopy& state) {
    std::size_t bytes = sizeof(EntityCopy);
    // An empty optional adds nothing, as its own space is already part of sizeof(EntityCopy).
    std::apply([&](const auto&... copies) { ((bytes += copies ? HeldBytes(*copies) : 0), ...); },
               state.components);
    return bytes;
}

void ApplyCopies(World& world, const std::vector<EntityCopy>& states) {
    // Removals come first, so that entities about to go do not shift the positions at which the
    // others are inserted.
    for (const EntityCopy& state : states) {
        if (!state.alive && world.ecs.IsAlive(state.entity)) {
            Remove(world, state.entity);
        }
    }
    std::vector<const EntityCopy*> living;
    for (const EntityCopy& state : states) {
        if (state.alive) {
            living.push_back(&state);
        }
    }
    // Ascending positions let each insertion find its predecessors in place. Putting B at 1 and C
    // at 2 into {A, D} gives {A, B, D} and then {A, B, C, D}; with C first the result would be {A,
    // B, D, C}.
    std::stable_sort(living.begin(), living.end(), [](const auto* a, const auto* b) {
        return std::tie(a->list, a->position) < std::tie(b->list, b->position);
    });
    for (const EntityCopy* state : living) {
        PutBack(world, *state);
    }
}

}  // namespace kelvane
