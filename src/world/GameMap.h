#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ecs/Entity.h"

namespace kelvane {

struct World;

struct GridCell {
    int row = 0;
    int column = 0;
};

// The cell table of the current level, read from "MapData/<scene>.xml": which
// entity stands in which cell, the cell of any entity, and the breakable
// walls the dungeon counts down. Rows count downwards from the top edge.
class GameMap {
public:
    static constexpr const char* kFolder = "MapData";
    // Maps with more cells than this are refused as broken.
    static constexpr std::int64_t kMaxCells = 1000 * 1000;

    explicit GameMap(World& world) : world_(world) {}
    GameMap(const GameMap&) = delete;
    GameMap& operator=(const GameMap&) = delete;

    // Reads the level's map file. A level without one simply has no map.
    // Returns whether a map was read; a map file that does not read or
    // parse, or whose size disagrees with its bounds or its cells, throws
    // TextParseException naming it. A cell whose index lies outside the grid
    // is left out with a warning.
    bool LoadMapData(const std::string& name);
    // Forgets the level's cells (the last geometry stays until the next map).
    void ResetMap();
    // Clears the breakable-wall list and the broken-wall count.
    void ClearBreakableWalls();

    // The cell under the entity's position; none when the entity has no
    // position, lies outside the map on any side, or there is no map.
    std::optional<GridCell> CellOfEntity(Entity entity) const;
    // The live entity standing in the cell, or kNoEntity.
    Entity EntityAtCell(int row, int column) const;

    // Writes the map and its cell entities as "MapData/<name>.xml"; false
    // (after logging why) when the name is not plain or the write fails.
    bool SaveMapData(const std::string& name) const;

    // Everything the map holds, kept aside while the game is tried out in
    // the editor and put back when it stops.
    struct Contents {
        glm::vec2 gridMin{0.0f};
        glm::vec2 gridMax{0.0f};
        int width = 0;
        int height = 0;
        float tileX = 0.0f;
        float tileY = 0.0f;
        std::vector<Entity> breakableWalls;
        std::uint64_t brokenWalls = 0;
        bool collapsing = false;
        bool loaded = false;
        std::map<Entity, int> entityToCell;
        std::map<int, Entity> cellToEntity;
    };
    Contents Keep() const;
    void PutBack(const Contents& contents);

    bool HasMap() const { return loaded_; }
    // Whether the entity is one of the map's cells, made from its file.
    bool HoldsEntity(Entity entity) const { return entityToCell_.contains(entity); }
    const std::map<int, Entity>& Cells() const { return cellToEntity_; }

    glm::vec2 gridMin{0.0f};
    glm::vec2 gridMax{0.0f};
    int width = 0;
    int height = 0;
    float tileX = 0.0f;
    float tileY = 0.0f;
    std::vector<Entity> breakableWalls;
    std::uint64_t brokenWalls = 0;
    bool collapsing = false;

private:
    void CheckSizeAgreesWithBounds(const std::string& file) const;

    World& world_;
    bool loaded_ = false;
    std::map<Entity, int> entityToCell_;
    std::map<int, Entity> cellToEntity_;
};

}  // namespace kelvane
