#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

#include "ecs/Entity.h"

namespace kelvane {

class TextDeserializer;

// What a document of entities is loaded for; it decides the loader's extra
// bookkeeping.
enum class LoadMode {
    Scene = 0,
    GridEntities = 1,  // a grid map's entity list: each entity names its cell
    GridTiles = 2,     // a grid map's tiles: each entity occupies its cell
    UIPreset = 3,      // entities with an animation name are offered as buttons
    Prefab = 4,        // one entity, placed where the user points
};

struct LoadedEntities {
    std::vector<Entity> entities;  // in file order
    // Grid modes: the cell each entity was listed under, both ways.
    std::map<int, Entity> cellToEntity;
    std::map<Entity, int> entityToCell;
};

// Creates the entities Entity0 .. Entity(count - 1) under the root element
// of the loaded document, with their components and the engine's lists, type
// map and selections. Throws TextParseException, before creating anything,
// when the document holds fewer entity elements than it declares or more
// than there are free ids.
LoadedEntities LoadEntities(TextDeserializer& reader, const std::string& root, std::uint64_t count,
                            LoadMode mode, glm::vec2 placement = {});

// Reads `Entities`/`TotalCount` under the root of the loaded document.
std::uint64_t ReadTotalCount(TextDeserializer& reader, const std::string& root);

}  // namespace kelvane
