/*
 * Turns the palette's chosen cell and tile type into entities in the world, and finds or removes
 * the ones already there. FitGrid must have built the cells before Choose or SelectedCell can
 * refer to one. PaintTile then creates the prefab, gives it the sheet and the cell, clears the
 * grid cell of its old tile and snaps the new one in. Both the painted grid and the level's map
 * are searched for an occupant, with rows counted downwards from the top edge while world y grows
 * upwards.
 */
#include "editor/TilePalette.h"

#include <algorithm>
#include <cmath>

#include "ecs/components/EntityComponent.h"
#include "ecs/components/RenderComponent.h"
#include "ecs/components/TextureComponent.h"
#include "editor/EditorMessage.h"
#include "editor/ViewportPicking.h"
#include "serialization/TextParseException.h"
#include "world/EntityFactory.h"
#include "world/World.h"

namespace kelvane {

// Clamps the requested size in place, so a request for 50 rows reads 40 afterwards. After Clear
// the built size is 0, which no clamped size equals, so the next call always rebuilds. An
// unchanged size returns early and keeps the selection.
void TilePalette::FitGrid() {
    rows = std::clamp(rows, 1, kMaxSide);
    columns = std::clamp(columns, 1, kMaxSide);
    if (rows == builtRows && columns == builtColumns) {
        return;
    }
    grid = BuildUVGrid(rows, columns);
    builtRows = rows;
    builtColumns = columns;
    selectedRow = 0;
    selectedColumn = 0;
    highlightedRow = kNoCell;
    highlightedColumn = kNoCell;
}

// The highlight keeps the clicked row and the selection takes the mirrored one: with 3 built rows,
// a click on row 0 highlights 0 and selects 2. The built size is used because rows may already
// hold a new request.
void TilePalette::Choose(int row, int column) {
    highlightedRow = row;
    highlightedColumn = column;
    selectedRow = builtRows - 1 - row;
    selectedColumn = column;
}

UVFrame TilePalette::SelectedCell() const {
    // The row is checked before the last test uses it to index the grid.
    const bool inGrid = selectedRow >= 0 && static_cast<std::size_t>(selectedRow) < grid.size() &&
                        selectedColumn >= 0 &&
                        static_cast<std::size_t>(selectedColumn) < grid[selectedRow].size();
    if (!inGrid) {
        return {{0.0f, 0.0f}, {1.0f, 1.0f}, 0.5f};
    }
    return grid[static_cast<std::size_t>(selectedRow)][static_cast<std::size_t>(selectedColumn)];
}

void TilePalette::Clear() {
    sheet.clear();
    tileType.clear();
    builtRows = 0;
    builtColumns = 0;
    grid.clear();
}

// The match is exact, case included: "Wall" gives "Assets\Prefabs\WallPrefab.xml". PaintTile takes
// the empty result as nothing to paint.
std::string TilePrefabOf(const std::string& tileType) {
    for (const char* type : {"Wall", "BreakableWall", "Floor", "Object"}) {
        if (tileType == type) {
            return std::string("Assets\\Prefabs\\") + type + "Prefab.xml";
        }
    }
    return {};
}

namespace {

// Decides which entities may replace a tile or be replaced by one. The range is tested first, so
// that an invalid id never reaches the ECS calls.
bool IsTileType(EcsCore& ecs, Entity entity) {
    if (entity >= MAX_ENTITIES || !ecs.IsAlive(entity) ||
        !ecs.HasComponent<EntityComponent>(entity)) {
        return false;
    }
    const int type = ecs.GetComponent<EntityComponent>(entity).Type;
    return type == EntityType::Wall || type == EntityType::Floor ||
           type == EntityType::BreakableWall;
}

Entity PaintedAt(const TileGrid& grid, glm::vec2 at) {
    const GridShape& shape = grid.Shape();
    if (shape.tileWidth <= 0.0f || shape.tileHeight <= 0.0f) {
        return kNoEntity;
    }
    const glm::vec2 corner = grid.Corners().topLeft;
    // With the top left corner at (0, 30), tiles of 10 by 10 and 4 columns, the point (25, 12)
    // gives column 2, row 1 and index 6. Floor keeps a point just left of the grid at column -1,
    // where truncation would make it 0.
    const int column = static_cast<int>(std::floor((at.x - corner.x) / shape.tileWidth));
    const int row = static_cast<int>(std::floor((corner.y - at.y) / shape.tileHeight));
    if (column < 0 || row < 0 || column >= shape.columns || row >= shape.rows) {
        return kNoEntity;
    }
    const auto index = static_cast<std::size_t>(row * shape.columns + column);
    if (index >= grid.Tiles().size() || !grid.Tiles()[index].occupied) {
        return kNoEntity;
    }
    return grid.Tiles()[index].entity;
}

Entity MapCellAt(const GameMap& map, glm::vec2 at) {
    if (!map.HasMap() || map.tileX <= 0.0f || map.tileY <= 0.0f) {
        return kNoEntity;
    }
    // Stays in floats until the range is checked, so only a cell inside the map is converted to
    // int.
    const float column = std::floor((at.x - map.gridMin.x) / map.tileX);
    const float row = std::floor((map.gridMax.y - at.y) / map.tileY);
    if (column < 0.0f || row < 0.0f || column >= static_cast<float>(map.width) ||
        row >= static_cast<float>(map.height)) {
        return kNoEntity;
    }
    return map.EntityAtCell(static_cast<int>(row), static_cast<int>(column));
}

}  // namespace

// The painted tile is preferred. If that entity is missing or is no wall or floor, the map's
// entity for the cell is tried.
Entity TileOccupantAt(World& world, glm::vec2 at) {
    for (const Entity entity : {PaintedAt(world.tileGrid, at), MapCellAt(world.gameMap, at)}) {
        if (IsTileType(world.ecs, entity)) {
            return entity;
        }
    }
    return kNoEntity;
}

Entity PaintTile(World& world, const TilePalette& palette, glm::vec2 at) {
    const std::string prefab = TilePrefabOf(palette.tileType);
    if (prefab.empty()) {
        return kNoEntity;
    }
    // The list's length shows whether the prefab added an entity; if it did not, back() would give
    // an older one.
    const std::size_t listed = world.gameEntities.size();
    try {
        InstantiatePrefab(world, prefab, at);
    } catch (const TextParseException& broken) {
        EditorError(std::string("Nothing painted: ") + broken.what());
        return kNoEntity;
    }
    if (world.gameEntities.size() == listed) {
        return kNoEntity;
    }
    EcsCore& ecs = world.ecs;
    const Entity tile = world.gameEntities.back();
    // Without a sheet the tile takes the white texture.
    TextureComponent texture;
    texture.TexturePath = palette.sheet.empty() ? "WHITE" : palette.sheet;
    if (ecs.HasComponent<TextureComponent>(tile)) {
        // Replaces the whole component, so nothing of the prefab's own texture settings remains.
        ecs.GetComponent<TextureComponent>(tile) = texture;
    } else {
        ecs.AddComponent(tile, texture);
    }
    if (!ecs.HasComponent<RenderComponent>(tile)) {
        ecs.AddComponent(tile, RenderComponent{});
    }
    const UVFrame cell = palette.SelectedCell();
    auto& render = ecs.GetComponent<RenderComponent>(tile);
    render.Point1 = cell.uvMin;
    render.Point2 = cell.uvMax;
    render.Timer = cell.duration;
    if (IsTileType(ecs, tile)) {
        // Looked up before SnapToTile, so the cell is seen as it was before the new tile takes it.
        if (const Entity replaced = TileOccupantAt(world, at); replaced != kNoEntity) {
            DestroyGameEntity(world, replaced);
        }
    }
    world.tileGrid.SnapToTile(tile, at);
    return tile;
}

// Picks among all game entities and not only tiles, so the camera has to be excluded by its id.
bool EraseTileAt(World& world, glm::vec2 at, Entity camera) {
    const auto picked = PickIndex(world.ecs, world.gameEntities, at);
    if (!picked || world.gameEntities[*picked] == camera) {
        return false;
    }
    DestroyGameEntity(world, world.gameEntities[*picked]);
    return true;
}

void FitGridToMap(TileGrid& grid, const GameMap& map) {
    if (!map.HasMap() || map.tileX <= 0.0f || map.tileY <= 0.0f) {
        return;
    }
    const bool shown = grid.show;
    const glm::vec2 size{static_cast<float>(map.width) * map.tileX,
                         static_cast<float>(map.height) * map.tileY};
    const glm::vec2 topLeft{map.gridMin.x, map.gridMax.y};
    // The y half is subtracted because the grid hangs down from its top edge: 10 by 6 cells of
    // size 2 with the top left at (0, 12) have their centre at (10, 6).
    const glm::vec2 centre{topLeft.x + size.x / 2.0f, topLeft.y - size.y / 2.0f};
    grid.ConfigureGrid(map.width, map.height, centre, map.tileX, map.tileY);
    grid.show = shown;
}

}  // namespace kelvane
