/*
 * Copies the state of a World into members of its own, so that pictures taken at two moments can
 * be compared with ==. The constructor does all the reading: LiveIds collects the living entities,
 * RecordsOf copies the component arrays, and the rest comes straight from the world's lists, maps
 * and indices. Order counts as well as content, so equal records packed in a different order make
 * two pictures differ.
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
    // Entities() and Records() run in parallel: the owner at index i belongs to the record at
    // index i. A type without records gives an empty vector.
    auto& array = ecs.GetComponentArray<T>();
    std::vector<std::pair<Entity, T>> records;
    for (std::size_t i = 0; i < array.Size(); ++i) {
        records.emplace_back(array.Entities()[i], array.Records()[i]);
    }
    return records;
}

// What can be seen of a world from outside, read through its public
// interface only, for comparing a world with itself at another time.
struct WorldPicture {
    // The RecordsOf calls must follow the element order of the records tuple. A new component type
    // has to be added in both places; until then, changes to it go unnoticed by the comparison.
    explicit WorldPicture(World& world)
        : live(LiveIds(world.ecs)),
          records(RecordsOf<TransformComponent>(world.ecs), RecordsOf<ColliderComponent>(world.ecs),
                  RecordsOf<RigidBodyComponent>(world.ecs), RecordsOf<EntityComponent>(world.ecs),
                  RecordsOf<RenderComponent>(world.ecs), RecordsOf<MovementComponent>(world.ecs),
                  RecordsOf<AnimationComponent>(world.ecs),
                  RecordsOf<PlayerCombatComponent>(world.ecs), RecordsOf<AIComponent>(world.ecs),
                  RecordsOf<TextureComponent>(world.ecs), RecordsOf<AudioComponent>(world.ecs),
                  RecordsOf<EnemyCombatComponent>(world.ecs),
                  RecordsOf<InteractableComponent>(world.ecs),
                  RecordsOf<ParentChildComponent>(world.ecs), RecordsOf<ScriptComponent>(world.ecs),
                  RecordsOf<ParticleEmitterComponent>(world.ecs),
                  RecordsOf<GridComponent>(world.ecs), RecordsOf<SliderComponent>(world.ecs),
                  RecordsOf<FontComponent>(world.ecs), RecordsOf<PointLightComponent>(world.ecs)),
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

    // Tries every possible id, so the result is in ascending order whatever order the entities
    // were created in.
    static std::vector<Entity> LiveIds(const EcsCore& ecs) {
        std::vector<Entity> ids;
        for (Entity entity = 0; entity < MAX_ENTITIES; ++entity) {
            if (ecs.IsAlive(entity)) {
                ids.push_back(entity);
            }
        }
        return ids;
    }

    // Compares member by member and needs an == on every component type held in the tuple.
    bool operator==(const WorldPicture&) const = default;

    // Also catches entities that have no components, which the records alone would not show.
    std::vector<Entity> live;
    std::tuple<std::vector<std::pair<Entity, TransformComponent>>,
               std::vector<std::pair<Entity, ColliderComponent>>,
               std::vector<std::pair<Entity, RigidBodyComponent>>,
               std::vector<std::pair<Entity, EntityComponent>>,
               std::vector<std::pair<Entity, RenderComponent>>,
               std::vector<std::pair<Entity, MovementComponent>>,
               std::vector<std::pair<Entity, AnimationComponent>>,
               std::vector<std::pair<Entity, PlayerCombatComponent>>,
               std::vector<std::pair<Entity, AIComponent>>,
               std::vector<std::pair<Entity, TextureComponent>>,
               std::vector<std::pair<Entity, AudioComponent>>,
               std::vector<std::pair<Entity, EnemyCombatComponent>>,
               std::vector<std::pair<Entity, InteractableComponent>>,
               std::vector<std::pair<Entity, ParentChildComponent>>,
               std::vector<std::pair<Entity, ScriptComponent>>,
               std::vector<std::pair<Entity, ParticleEmitterComponent>>,
               std::vector<std::pair<Entity, GridComponent>>,
               std::vector<std::pair<Entity, SliderComponent>>,
               std::vector<std::pair<Entity, FontComponent>>,
               std::vector<std::pair<Entity, PointLightComponent>>>
        records;
    Entity player;
    // Compared as sequences: the same entities listed in another order count as a change.
    std::vector<Entity> gameEntities;
    std::vector<Entity> uiEntities;
    std::map<Entity, int> entityTypes;
    // The selected game entity comes first, the selected UI entity second.
    std::pair<std::uint64_t, std::uint64_t> selected;
    std::vector<Entity> uiButtons;
    std::map<int, Entity> mapCells;
    std::vector<Entity> breakableWalls;
    std::map<Entity, int> tiles;
    std::vector<std::string> sceneNames;
    std::string scene;
    std::uint64_t sceneIndex;
    std::uint64_t scriptIndex;
    // Only the count is kept, so a partition holding different bodies but the same number of them
    // compares equal.
    std::size_t partitionBodies;
};

}  // namespace kelvane::test
