/*
 * Turns the entity elements of a parsed file into live entities, all of them or, when a value does
 * not parse, none. LoadEntities first checks the count and bookmarks the elements, then notes the
 * state of the registry. For each bookmark it creates an entity, reads its components, prepares
 * what depends on them and registers the id in the world's lists. A parse error on the way cuts
 * the lists back to the noted state and destroys what was created.
 */
#include "world/EntityLoader.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "base/Log.h"
#include "ecs/ComponentLookup.h"
#include "ecs/components/Enums.h"
#include "ecs/components/TextureComponent.h"
#include "format/ComponentReader.h"
#include "format/GridCellElement.h"
#include "platform/FileSystem.h"
#include "serialization/TextDeserializer.h"
#include "serialization/TextParseException.h"
#include "world/LoadedBoxes.h"
#include "world/LoadedParticles.h"
#include "world/World.h"

namespace kelvane {
namespace {

// Refuses a document before any entity exists, so that a broken file never
// leaves a half-loaded world behind. Returns where each entity element is, so
// that loading need not look them up again.
std::vector<TextDeserializer::Bookmark> FindEntityElements(const EcsCore& ecs,
                                                           TextDeserializer& reader,
                                                           const std::string& root,
                                                           std::uint64_t count) {
    // The count is compared before it is used to mark elements or reserve memory, so an oversized
    // one is refused early. With 10 ids free, a count of 10 passes and 11 throws.
    const std::uint64_t freeIds = MAX_ENTITIES - ecs.GetLivingEntityCount();
    if (count > freeIds) {
        throw TextParseException("Entity count " + std::to_string(count) + " in file '" +
                                 reader.FileName() + "' is more than the " +
                                 std::to_string(freeIds) + " entities that can still be made");
    }
    reader.Reset();
    reader.EnterChild(root);
    auto elements = reader.MarkIndexedChildren("Entity", count);
    for (const std::string& repeated : reader.RepeatedIndexedChildren("Entity", count)) {
        Log()->warn("{} appears more than once in file '{}'; only the first is loaded", repeated,
                    reader.FileName());
    }
    reader.Reset();
    return elements;
}

// Returns to the entity element afterwards, because ReadEntityComponents reads on from where the
// reader stands.
int ReadGridCell(TextDeserializer& reader) {
    const auto entityMark = reader.Mark();
    reader.EnterChild(kGridCellElement);
    int cell = 0;
    reader.ReadInt(kGridCellAttribute, cell);
    reader.Return(entityMark);
    return cell;
}

bool IsUIType(int type) {
    return type == EntityType::UIObject || type == EntityType::Font;
}

// Puts a loaded entity into the world's registry, as the factory does.
void Register(World& world, Entity entity, const LoadedEntityFacts& facts) {
    // An entity without a type is entered in the type map as Player and listed as a game entity,
    // but it does not become the player entity: the branches below test hasType as well.
    const int type = facts.hasType ? facts.type : EntityType::Player;
    if (facts.hasType && facts.type == EntityType::Player) {
        world.ecs.SetPlayer(entity);
    }
    if (facts.hasType && facts.type == EntityType::BreakableWall) {
        world.gameMap.breakableWalls.push_back(entity);
    }
    // A button is recognised by its animation name, not its type, and is listed here in addition
    // to its game or UI list.
    if (facts.animationName == "UIButton") {
        world.uiButtons.push_back(entity);
    }
    if (facts.hasType && IsUIType(facts.type)) {
        world.uiEntities.push_back(entity);
        world.selectedUIEntity = world.uiEntities.size() - 1;
    } else {
        world.gameEntities.push_back(entity);
        world.selectedGameEntity = world.gameEntities.size() - 1;
    }
    // Ids mostly come in rising order, so the end is where most belong.
    world.entityTypes.insert_or_assign(world.entityTypes.end(), entity, type);
}

// The registry as it was before a load: loading only appends to its lists,
// so a load that fails halfway is undone by cutting them back.
struct RegistryMark {
    // Sizes are enough for the lists because Register only appends. The type map has no mark,
    // since Undo erases its entries by id.
    explicit RegistryMark(const World& world)
        : player(world.ecs.GetPlayer()),
          gameEntities(world.gameEntities.size()),
          uiEntities(world.uiEntities.size()),
          uiButtons(world.uiButtons.size()),
          breakableWalls(world.gameMap.breakableWalls.size()),
          selectedGameEntity(world.selectedGameEntity),
          selectedUIEntity(world.selectedUIEntity) {}

    Entity player;
    std::size_t gameEntities;
    std::size_t uiEntities;
    std::size_t uiButtons;
    std::size_t breakableWalls;
    std::uint64_t selectedGameEntity;
    std::uint64_t selectedUIEntity;
};

void Undo(World& world, const RegistryMark& mark, const std::vector<Entity>& created) {
    // A list that held 3 entries and grew to 5 is cut back to its first 3. This holds only while
    // nothing removes or reorders older entries during the load.
    world.gameEntities.resize(mark.gameEntities);
    world.uiEntities.resize(mark.uiEntities);
    world.uiButtons.resize(mark.uiButtons);
    world.gameMap.breakableWalls.resize(mark.breakableWalls);
    world.selectedGameEntity = mark.selectedGameEntity;
    world.selectedUIEntity = mark.selectedUIEntity;
    world.ecs.SetPlayer(mark.player);
    // The last id may have failed before Register saw it; erasing an id the type map lacks does
    // nothing.
    for (const Entity entity : created) {
        world.entityTypes.erase(entity);
        world.ecs.DestroyEntity(entity);
    }
}

// A sprite whose sheet is not there draws as a flat colour, which looks like
// a wrong colour rather than a missing file; it is told once a load.
class SheetCheck {
public:
    explicit SheetCheck(const std::string& file) : file_(file) {}

    void Check(EcsCore& ecs, Entity entity, std::size_t element) {
        const auto* texture = FindComponent<TextureComponent>(ecs, entity);
        // A path equal to the component's default counts as no sheet chosen, so it is not looked
        // up.
        if (texture == nullptr || texture->TexturePath == TextureComponent{}.TexturePath) {
            return;
        }
        // Ten entities sharing one sheet cost one disk lookup and at most one warning, which names
        // the first of them.
        const auto [known, added] = exists_.try_emplace(texture->TexturePath, false);
        if (!added) {
            return;
        }
        // With an error code, is_regular_file reports failure as false instead of throwing. An
        // exception from here would not be a TextParseException, so the load would end without
        // Undo.
        std::error_code error;
        known->second =
            std::filesystem::is_regular_file(platform::KeyToPath(texture->TexturePath), error);
        if (!known->second) {
            Log()->warn("Entity{} in file '{}' draws with the texture '{}', which is no file",
                        element, file_, texture->TexturePath);
        }
    }

private:
    // Held by reference, so the name passed in has to outlive the check.
    const std::string& file_;
    std::unordered_map<std::string, bool> exists_;
};

}  // namespace

LoadedEntities LoadEntities(World& world, TextDeserializer& reader, const std::string& root,
                            std::uint64_t count, LoadMode mode, glm::vec2 placement) {
    const auto elements = FindEntityElements(world.ecs, reader, root, count);
    const bool gridMode = mode == LoadMode::GridEntities || mode == LoadMode::GridTiles;
    LoadedEntities loaded;
    // Has to be taken before the first Register call, or Undo would keep entries of the failed
    // load.
    const RegistryMark before(world);
    std::vector<Entity> created;
    created.reserve(elements.size());
    loaded.entities.reserve(elements.size());
    loaded.animationNames.reserve(elements.size());
    SheetCheck sheets(reader.FileName());
    try {
        for (const auto element : elements) {
            reader.Return(element);
            const int cell = gridMode ? ReadGridCell(reader) : 0;

            const Entity entity = world.ecs.CreateEntity();
            // Noted before its components are read, so that an entity whose own data fails to
            // parse is destroyed by Undo too.
            created.push_back(entity);
            // Only Prefab mode hands over the placement; in the other modes the argument has no
            // effect.
            const LoadedEntityFacts facts = ReadEntityComponents(
                reader, world.ecs, entity, mode == LoadMode::Prefab ? &placement : nullptr);
            sheets.Check(world.ecs, entity, created.size() - 1);
            SetUpLoadedBoxes(world.ecs, entity);
            RecountLoadedParticles(world.ecs, entity);
            Register(world, entity, facts);
            if (gridMode) {
                // When two entities name the same cell, say 7 and then 8 on cell 12,
                // cellToEntity[12] ends as 8 while entityToCell keeps both.
                loaded.cellToEntity[cell] = entity;
                loaded.entityToCell[entity] = cell;
            }
            // The two vectors run in parallel: index i in both belongs to the i-th element of the
            // file.
            loaded.entities.push_back(entity);
            loaded.animationNames.push_back(facts.animationName);
        }
    } catch (const TextParseException&) {
        // A value that does not read, found halfway: nothing of the file stays.
        Undo(world, before, created);
        throw;
    }
    reader.Reset();
    return loaded;
}

// Resetting first lets it be called wherever the reader stands, and resetting last leaves the
// reader at the top for the next section.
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
