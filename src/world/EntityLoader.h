#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

#include "ecs/Entity.h"

namespace kelvane {

class TextDeserializer;
struct World;

// What a document of entities is loaded for; it decides the loader's extra
// bookkeeping.
enum class LoadMode {
    Scene = 0,
    GridEntities = 1,  // a grid map's entity list: each entity names its cell
    GridTiles = 2,     // a grid map's tiles: each entity occupies its cell
    UIPreset = 3,      // a preset's entities; their animation names pick its buttons
    Prefab = 4,        // one entity, placed where the user points
};

struct LoadedEntities {
    std::vector<Entity> entities;  // in file order
    // Each entity's animation name (empty for none), beside `entities`.
    std::vector<std::string> animationNames;
    // Grid modes: the cell each entity was listed under, both ways.
    std::map<int, Entity> cellToEntity;
    std::map<Entity, int> entityToCell;
};

// Creates the entities Entity0 .. Entity(count - 1) under the root element
// of the loaded document, with their components and the world's lists, type
// map and selections. Throws TextParseException, before creating anything,
// when the document holds fewer entity elements than it declares or more
// than there are free ids, and after taking back every entity it made when
// a value does not read.
LoadedEntities LoadEntities(World& world, TextDeserializer& reader, const std::string& root,
                            std::uint64_t count, LoadMode mode, glm::vec2 placement = {});

// Reads `Entities`/`TotalCount` under the root of the loaded document.
std::uint64_t ReadTotalCount(TextDeserializer& reader, const std::string& root);

}  // namespace kelvane
