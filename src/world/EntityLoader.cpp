#include "world/EntityLoader.h"

#include "core/Engine.h"
#include "ecs/components/Enums.h"
#include "format/ComponentReader.h"
#include "serialization/TextDeserializer.h"
#include "serialization/TextParseException.h"

namespace kelvane {
namespace {

// Refuses a document before any entity exists, so that a broken file never
// leaves a half-loaded world behind.
void CheckEntityElements(TextDeserializer& reader, const std::string& root, std::uint64_t count) {
    const std::uint64_t freeIds = MAX_ENTITIES - GetEngine().ecs.GetLivingEntityCount();
    if (count > freeIds) {
        throw TextParseException("Entity count " + std::to_string(count) + " in file '" +
                                 reader.FileName() + "' is more than the " +
                                 std::to_string(freeIds) + " entities that can still be made");
    }
    reader.Reset();
    reader.EnterChild(root);
    const auto rootMark = reader.Mark();
    for (std::uint64_t i = 0; i < count; ++i) {
        reader.Return(rootMark);
        reader.EnterIndexedChild("Entity", i);
    }
    reader.Reset();
}

int ReadGridCell(TextDeserializer& reader) {
    const auto entityMark = reader.Mark();
    reader.EnterChild("EntityIndexOnGrid");
    int cell = 0;
    reader.ReadInt("Index", cell);
    reader.Return(entityMark);
    return cell;
}

bool IsUIType(int type) {
    return type == EntityType::UIObject || type == EntityType::Font;
}

// Puts a loaded entity into the engine's registry, as the factory does.
void Register(Engine& engine, Entity entity, const LoadedEntityFacts& facts) {
    const int type = facts.hasType ? facts.type : EntityType::Player;
    if (facts.hasType && facts.type == EntityType::Player) {
        engine.ecs.SetPlayer(entity);
    }
    if (facts.hasType && facts.type == EntityType::BreakableWall) {
        engine.gameMap.breakableWalls.push_back(entity);
    }
    if (facts.animationName == "UIButton") {
        engine.sceneManager.uiButtons.push_back(entity);
    }
    if (facts.hasType && IsUIType(facts.type)) {
        engine.uiEntities.push_back(entity);
        engine.selectedUIEntity = engine.uiEntities.size() - 1;
    } else {
        engine.gameEntities.push_back(entity);
        engine.selectedGameEntity = engine.gameEntities.size() - 1;
    }
    engine.entityTypes[entity] = type;
}

}  // namespace

LoadedEntities LoadEntities(TextDeserializer& reader, const std::string& root, std::uint64_t count,
                            LoadMode mode, glm::vec2 placement) {
    CheckEntityElements(reader, root, count);
    Engine& engine = GetEngine();
    const bool gridMode = mode == LoadMode::GridEntities || mode == LoadMode::GridTiles;
    LoadedEntities loaded;
    reader.EnterChild(root);
    const auto rootMark = reader.Mark();
    for (std::uint64_t i = 0; i < count; ++i) {
        reader.Return(rootMark);
        reader.EnterIndexedChild("Entity", i);
        const int cell = gridMode ? ReadGridCell(reader) : 0;

        const Entity entity = engine.ecs.CreateEntity();
        const LoadedEntityFacts facts = ReadEntityComponents(
            reader, engine.ecs, entity, mode == LoadMode::Prefab ? &placement : nullptr);
        Register(engine, entity, facts);
        if (mode == LoadMode::UIPreset && !facts.animationName.empty()) {
            engine.uiPresets.OfferButton(facts.animationName, entity);
        }
        if (gridMode) {
            loaded.cellToEntity[cell] = entity;
            loaded.entityToCell[entity] = cell;
        }
        loaded.entities.push_back(entity);
    }
    reader.Reset();
    return loaded;
}

std::uint64_t ReadTotalCount(TextDeserializer& reader, const std::string& root) {
    std::uint64_t count = 0;
    reader.Reset();
    reader.EnterChild(root);
    reader.EnterChild("Entities");
    reader.ReadUnsigned("TotalCount", count);
    reader.Reset();
    return count;
}

}  // namespace kelvane
