#pragma once

#include <map>
#include <string>
#include <vector>

#include "ecs/Entity.h"
#include "world/GridGeometry.h"

namespace kelvane {

struct World;

struct Tile {
    bool occupied = false;
    Entity entity = 0;
    glm::vec2 centre{0.0f};
};

// The editor's grid: painted walls and floors snap to its tiles, and it can
// be saved to and restored from a grid-data file.
class TileGrid {
public:
    static constexpr const char* kFolder = "GridData";
    // Larger grids are refused: the tile list would exhaust memory.
    static constexpr int kMaxSide = 1000;

    explicit TileGrid(World& world) : world_(world) {}
    TileGrid(const TileGrid&) = delete;
    TileGrid& operator=(const TileGrid&) = delete;

    void ConfigureGrid(int columns, int rows, glm::vec2 centre, float tileWidth, float tileHeight);
    void MoveGrid(glm::vec2 centre);
    // Forgets the placed entities (they stay in the scene where they are).
    void ResizeGrid(int columns, int rows, float tileWidth, float tileHeight);
    void ResetTiles();
    void RebuildGrid();

    // Places a Wall or Floor on the free tile under `position`: it takes the
    // tile's centre and size. Anything else, or a taken tile, is left alone.
    void SnapToTile(Entity entity, glm::vec2 position);
    void RemoveFromTile(Entity entity);

    // Destroys the painted entities and loads "GridData/<name>.xml".
    void LoadGridData(const std::string& name);
    // Writes the grid and its placed entities as "GridData/<name>.xml";
    // false (after logging why) when the name is not plain or the file
    // cannot be written.
    bool SaveGridData(const std::string& name) const;

    // Everything the grid holds, kept aside while the game is tried out in
    // the editor and put back when it stops.
    struct Contents {
        bool show = false;
        GridShape shape;
        GridCorners corners;
        std::map<Entity, int> tileOf;
        std::vector<GridLine> rowLines;
        std::vector<GridLine> columnLines;
        std::vector<Tile> tiles;
    };
    Contents Keep() const;
    void PutBack(const Contents& contents);

    bool show = false;
    const GridShape& Shape() const { return shape_; }
    const GridCorners& Corners() const { return corners_; }
    const std::vector<GridLine>& RowLines() const { return rowLines_; }
    const std::vector<GridLine>& ColumnLines() const { return columnLines_; }
    const std::vector<Tile>& Tiles() const { return tiles_; }
    const std::map<Entity, int>& TileTable() const { return tileOf_; }

private:
    // The tile under a position inside the grid; positions on the right or
    // bottom edge belong to the last column or row.
    int TileIndexAt(glm::vec2 position) const;
    void Occupy(Entity entity, int tile);
    void FreeTile(int tile);

    World& world_;
    GridShape shape_;
    GridCorners corners_;
    std::map<Entity, int> tileOf_;
    std::vector<GridLine> rowLines_;
    std::vector<GridLine> columnLines_;
    std::vector<Tile> tiles_;
};

}  // namespace kelvane
