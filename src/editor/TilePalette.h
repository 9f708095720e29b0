#pragma once

#include <glm/vec2.hpp>
#include <map>
#include <string>

#include "ecs/Entity.h"
#include "graphics/UVGrid.h"

namespace kelvane {

class GameMap;
class TileGrid;
struct World;

// The tile palette's brush: the sprite sheet cut into a grid of cells, the
// cell painted with, the tile type and whether a click paints or erases.
// Shared by the palette window, which sets it, and the Scene window, whose
// clicks use it.
struct TilePalette {
    enum Mode { None, Paint, Erase };
    static constexpr int kMaxSide = 40;
    static constexpr int kNoCell = 200;

    bool open = false;
    Mode mode = None;
    std::string sheet;
    std::string tileType;
    // The palette size the designer asks for, and the size the grid has.
    int rows = 3;
    int columns = 3;
    int builtRows = 0;
    int builtColumns = 0;
    UVGrid grid;
    // The cell painted with, and the button drawn as chosen.
    int selectedRow = 0;
    int selectedColumn = 0;
    int highlightedRow = kNoCell;
    int highlightedColumn = kNoCell;
    // Each sheet keeps its display scale for the run.
    std::map<std::string, glm::vec2> sheetScales;

    // Rebuilds the grid when the palette size changed (sides kept within 1
    // to 40); the selection goes back to the first cell.
    void FitGrid();
    // A click on the button of grid row `row`: rows are painted mirrored, so
    // row r of n selects row n - 1 - r.
    void Choose(int row, int column);
    // The cell painted with; the whole texture when there is no grid.
    UVFrame SelectedCell() const;
    // Forgets the sheet and the type; the grid is rebuilt on the next frame.
    void Clear();
};

// The prefab a tile type paints ("Wall", "BreakableWall", "Floor",
// "Object"), or empty for any other type.
std::string TilePrefabOf(const std::string& tileType);

// The wall or floor standing in the tile grid's cell under the point: one
// painted there or the map's entity of that cell; kNoEntity when none.
Entity TileOccupantAt(World& world, glm::vec2 at);

// Instantiates the tile type's prefab at the point with the palette's sheet
// and cell, and snaps it onto the grid's tile there, in place of the wall or
// floor that stood in it, so that no hidden tile stays underneath. Returns
// the entity, or kNoEntity when the type paints nothing or its prefab does
// not load.
Entity PaintTile(World& world, const TilePalette& palette, glm::vec2 at);

// Removes the game entity picked at the point, unless it is the camera.
bool EraseTileAt(World& world, glm::vec2 at, Entity camera);

// Lays the tile grid over the level's map cells (its corner, tile size and
// size), so that painting, snapping and the drawn grid follow the level. A
// scene without a map keeps the grid it has; whether it is shown is kept.
void FitGridToMap(TileGrid& grid, const GameMap& map);

}  // namespace kelvane
