/*
 * Takes a comparable copy of a world's state, so that a test can picture a world twice and compare
 * the two with ==. The constructor reads the ECS first (live ids, then one table of records per
 * component type) and then copies the entity lists, map cells, tiles and scene fields. The copies
 * don't follow the world afterwards, so a picture must be taken at the moment it is meant to
 * describe.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ecs/components/Components.h"
#include "world/World.h"

namespace kelvane::test {

// Each record of one component type with its owner, in packed order.
template <typename T>
std::vector<std::pair<Entity, T>> RecordsOf(EcsCore& ecs) {
    auto& array = ecs.GetComponentArray<T>();
    std::vector<std::pair<Entity, T>> records;
    for (std::size_t i = 0; i < array.Size(); ++i) {
        records.emplace_back(array.Entities()[i], array.Records()[i]);
    }
    return records;
}

// Expands a list of types into a tuple with one table for each, so the component type list alone
// decides which tables a picture holds.
template <typename... Records>
using RecordTables = std::tuple<std::vector<std::pair<Entity, Records>>...>;

// What can be seen of a world from outside, read through its public
// interface only, for comparing a world with itself at another time.
struct WorldPicture {
    // AllRecords{} is an empty tuple passed only for its type, from which AllRecordsOf deduces the
    // tables to fill.
    explicit WorldPicture(World& world)
        : live(LiveIds(world.ecs)),
          records(AllRecordsOf(world.ecs, AllRecords{})),
          player(world.ecs.GetPlayer()),
          gameEntities(world.gameEntities),
          uiEntities(world.uiEntities),
          entityTypes(world.entityTypes),
          selected{world.selectedGameEntity, world.selectedUIEntity},
          uiButtons(world.uiButtons),
          mapCells(world.gameMap.Cells()),
          breakableWalls(world.gameMap.breakableWalls),
          tiles(world.tileGrid.TileTable()),
          sceneNames(world.sceneNames),
          scene(world.currentScene),
          sceneIndex(world.currentSceneIndex),
          scriptIndex(world.currentGameScriptIndex),
          partitionBodies(world.collisionPartition.RootCount()) {}

    using AllRecords = Rebind<RecordTables, ComponentTypes>;

    // Recovers the component type from each table's value_type: for a vector of pairs of Entity
    // and T, second_type is T.
    template <typename... Tables>
    static AllRecords AllRecordsOf(EcsCore& ecs, std::tuple<Tables...>) {
        return {RecordsOf<typename Tables::value_type::second_type>(ecs)...};
    }

    // Tries the ids from 0 up to MAX_ENTITIES, so the result is in ascending order and two
    // pictures can be compared element by element.
    static std::vector<Entity> LiveIds(const EcsCore& ecs) {
        std::vector<Entity> ids;
        for (Entity entity = 0; entity < MAX_ENTITIES; ++entity) {
            if (ecs.IsAlive(entity)) {
                ids.push_back(entity);
            }
        }
        return ids;
    }

    // Compares member by member, so a field added below joins the comparison without further work,
    // provided its type has ==. Records are compared in packed order: the same records in another
    // order count as a difference.
    bool operator==(const WorldPicture&) const = default;

    std::vector<Entity> live;
    AllRecords records;
    Entity player;
    std::vector<Entity> gameEntities;
    std::vector<Entity> uiEntities;
    std::map<Entity, int> entityTypes;
    std::pair<std::uint64_t, std::uint64_t> selected;
    std::vector<Entity> uiButtons;
    std::map<int, Entity> mapCells;
    std::vector<Entity> breakableWalls;
    std::map<Entity, int> tiles;
    std::vector<std::string> sceneNames;
    std::string scene;
    std::uint64_t sceneIndex;
    std::uint64_t scriptIndex;
    std::size_t partitionBodies;
};

}  // namespace kelvane::test
