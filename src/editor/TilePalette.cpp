/*
 * Keeps the tile brush consistent and turns it into world edits. FitGrid cuts the grid and Choose
 * picks a cell from it. PaintTile instantiates the type's prefab, then overwrites its texture and
 * texture rectangle with the palette's sheet and SelectedCell. EraseTileAt goes through the same
 * list of game entities that painting appends to.
 */
#include "editor/TilePalette.h"

#include <algorithm>

#include "ecs/components/RenderComponent.h"
#include "ecs/components/TextureComponent.h"
#include "editor/EditorMessage.h"
#include "editor/ViewportPicking.h"
#include "serialization/TextParseException.h"
#include "world/EntityFactory.h"
#include "world/World.h"

namespace kelvane {

// Both sides are clamped to at least 1, so the built sizes of 0 that Clear leaves can't match and
// force a rebuild. kNoCell lies beyond the last possible index, 39, so no button is drawn as
// chosen after a rebuild.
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

// With three built rows, a click on grid row 2 highlights row 2 but paints with row 0. The built
// size is used because the requested one may have changed since the grid was cut.
void TilePalette::Choose(int row, int column) {
    highlightedRow = row;
    highlightedColumn = column;
    selectedRow = builtRows - 1 - row;
    selectedColumn = column;
}

UVFrame TilePalette::SelectedCell() const {
    // The signs are tested before the casts, since a negative index would become a huge unsigned
    // one.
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

std::string TilePrefabOf(const std::string& tileType) {
    for (const char* type : {"Wall", "BreakableWall", "Floor", "Object"}) {
        if (tileType == type) {
            return std::string("Assets\\Prefabs\\") + type + "Prefab.xml";
        }
    }
    return {};
}

Entity PaintTile(World& world, const TilePalette& palette, glm::vec2 at) {
    const std::string prefab = TilePrefabOf(palette.tileType);
    if (prefab.empty()) {
        return kNoEntity;
    }
    const std::size_t listed = world.gameEntities.size();
    try {
        InstantiatePrefab(world, prefab, at);
    } catch (const TextParseException& broken) {
        EditorError(std::string("Nothing painted: ") + broken.what());
        return kNoEntity;
    }
    // The new tile is recognised by the list having grown. Without this check, back() could name
    // an older entity, which would then be retextured.
    if (world.gameEntities.size() == listed) {
        return kNoEntity;
    }
    EcsCore& ecs = world.ecs;
    const Entity tile = world.gameEntities.back();
    // Without a sheet the tile takes the white texture.
    TextureComponent texture;
    texture.TexturePath = palette.sheet.empty() ? "WHITE" : palette.sheet;
    if (ecs.HasComponent<TextureComponent>(tile)) {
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
    world.tileGrid.SnapToTile(tile, at);
    return tile;
}

bool EraseTileAt(World& world, glm::vec2 at, Entity camera) {
    const auto picked = PickIndex(world.ecs, world.gameEntities, at);
    if (!picked || world.gameEntities[*picked] == camera) {
        return false;
    }
    DestroyGameEntity(world, world.gameEntities[*picked]);
    return true;
}

}  // namespace kelvane
