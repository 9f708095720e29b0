/*
 * Creates and destroys entities while keeping the ECS, the entity lists, the type map and the
 * selections in step, and moves single entities to and from prefab files. Creation goes through
 * one helper that attaches the basic components, then lists the id; destruction takes the id out
 * of the registry before the ECS drops it. Loading a prefab derives its root element from the key
 * and leaves the work to LoadEntities.
 */
#include "world/EntityFactory.h"

#include <algorithm>

#include "base/Log.h"
#include "ecs/components/Components.h"
#include "format/EntityWriter.h"
#include "format/PlainName.h"
#include "platform/FileSystem.h"
#include "serialization/TextDeserializer.h"
#include "serialization/TextSerializer.h"
#include "serialization/WellFormedFile.h"
#include "world/EntityLoader.h"
#include "world/World.h"

namespace kelvane {
namespace {

constexpr const char* kPrefabFolder = "Assets/Prefabs";
constexpr const char* kCharacterBarsPrefab = "CharacterUIBarsPrefab";
constexpr std::uint64_t kCharacterBarsEntities = 9;

Entity CreateWithRecords(EcsCore& ecs, int type) {
    const Entity entity = ecs.CreateEntity();
    EntityComponent record;
    record.Type = type;
    ecs.AddComponent(entity, std::move(record));
    ecs.AddComponent(entity, TransformComponent{});
    return entity;
}

// Takes the entity out of a list; the selection moves to the entry that took
// its place, or to the new last entry.
void Unlist(std::vector<Entity>& list, std::uint64_t& selected, Entity entity) {
    const auto found = std::find(list.begin(), list.end(), entity);
    if (found == list.end()) {
        return;
    }
    // Worked out before the erase, which invalidates the iterator.
    const auto position = static_cast<std::uint64_t>(found - list.begin());
    list.erase(found);
    // With five entries, removing index 2 selects index 2, the former index 3; removing index 4
    // selects min(4, 3) = 3. The empty case is split off because size() - 1 would wrap around on
    // an unsigned zero.
    selected = list.empty() ? 0 : std::min<std::uint64_t>(position, list.size() - 1);
}

}  // namespace

std::string CreationMessage(int type) {
    return std::string(EntityTypeName(type)) + " Entity Created!";
}

Entity CreateGameEntity(World& world, int type) {
    const Entity entity = CreateWithRecords(world.ecs, type);
    if (type == EntityType::Player) {
        world.ecs.SetPlayer(entity);
    }
    world.gameEntities.push_back(entity);
    world.selectedGameEntity = world.gameEntities.size() - 1;
    world.entityTypes[entity] = type;
    Log()->info("{}", CreationMessage(type));
    return entity;
}

Entity CreateUIEntity(World& world, int type) {
    const Entity entity = CreateWithRecords(world.ecs, type);
    world.uiEntities.push_back(entity);
    // The type map knows just two UI types, so anything but Font is stored as UIObject, although
    // the entity's own record keeps the type passed in.
    world.entityTypes[entity] = type == EntityType::Font ? EntityType::Font : EntityType::UIObject;
    Log()->info("{}", CreationMessage(EntityType::UIObject));
    return entity;
}

Entity CreateCameraEntity(World& world) {
    const Entity camera = CreateGameEntity(world, EntityType::Camera);
    world.ecs.AddComponent(camera, RigidBodyComponent{});
    return camera;
}

void DestroyGameEntity(World& world, Entity entity) {
    // The entity is destroyed last, so the grid, the partition and the lists let go of the id
    // while it is still alive.
    world.tileGrid.RemoveFromTile(entity);
    world.entityTypes.erase(entity);
    world.collisionPartition.Remove(entity);
    Unlist(world.gameEntities, world.selectedGameEntity, entity);
    world.ecs.DestroyEntity(entity);
}

void DestroyUIEntity(World& world, Entity entity) {
    world.entityTypes.erase(entity);
    Unlist(world.uiEntities, world.selectedUIEntity, entity);
    world.ecs.DestroyEntity(entity);
}

std::string PrefabNameOf(std::string_view entityName) {
    std::string name(entityName);
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name + "Prefab";
}

std::string PrefabNameOfKey(std::string_view key) {
    // Without ".xml" find gives npos and substr keeps the whole key. Likewise, without a backslash
    // npos + 1 wraps to 0 and the whole name stays. "Assets\Prefabs\DoorPrefab.xml" gives
    // "DoorPrefab".
    std::string name(key.substr(0, key.find(".xml")));
    return name.substr(name.find_last_of('\\') + 1);
}

void InstantiatePrefab(World& world, std::string_view key, glm::vec2 placement) {
    const std::string path = platform::KeyToPath(key).string();
    CheckWellFormed(path);
    TextDeserializer reader;
    reader.LoadFile(path);
    const std::string name = PrefabNameOfKey(key);
    // The name is also the root element LoadEntities enters. The bars load in Scene mode, so the
    // placement is not passed on for them.
    if (name == kCharacterBarsPrefab) {
        LoadEntities(world, reader, name, kCharacterBarsEntities, LoadMode::Scene);
    } else {
        LoadEntities(world, reader, name, 1, LoadMode::Prefab, placement);
    }
}

bool SavePrefab(EcsCore& ecs, Entity entity) {
    // Tested first because the name is read from this component below.
    if (!ecs.HasComponent<EntityComponent>(entity)) {
        Log()->error("Prefab not saved: the entity is gone or has no name");
        return false;
    }
    const std::string name = PrefabNameOf(ecs.GetComponent<EntityComponent>(entity).Name);
    const auto path = DataFilePath(kPrefabFolder, name);
    if (!path) {
        Log()->error("Prefab not saved: '{}' is not a plain name", name);
        return false;
    }
    TextSerializer writer;
    WriteEntities(writer, ecs, name, {entity}, false);
    return writer.Save(path->string());
}

}  // namespace kelvane
