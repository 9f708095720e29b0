/*
 * Keeps the editor's grid as a shape, the corners, lines and tiles derived from it, and the record
 * of which entity sits on which tile. That record is held twice, in the tiles and in the entity
 * table, so placing and removing update both sides. A change of size empties everything and
 * rebuilds it, while a move keeps the placements. Loading reads the whole file before it replaces
 * the grid, and saving writes the shape and the living placed entities.
 */
#include "world/TileGrid.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "ecs/components/Components.h"
#include "format/EntityWriter.h"
#include "format/GridCellElement.h"
#include "format/PlainName.h"
#include "serialization/TextDeserializer.h"
#include "serialization/TextSerializer.h"
#include "world/BoundingBoxOps.h"
#include "world/EntityDestruction.h"
#include "world/EntityFactory.h"
#include "world/EntityLoader.h"
#include "world/World.h"

namespace kelvane {
namespace {

// A count of 1500 becomes 1000 and -3 becomes 0, with a warning. Two bounded sides make at most
// 1,000,000 tiles, so the tile count fits in an int.
int BoundedSide(int count, const char* what) {
    const int bounded = std::clamp(count, 0, TileGrid::kMaxSide);
    if (bounded != count) {
        Log()->warn("Grid {} {} is outside 0 to {}; {} is used", what, count, TileGrid::kMaxSide,
                    bounded);
    }
    return bounded;
}

bool IsPaintedTile(EcsCore& ecs, Entity entity) {
    if (!ecs.HasComponent<EntityComponent>(entity)) {
        return false;
    }
    const int type = ecs.GetComponent<EntityComponent>(entity).Type;
    return type == EntityType::Wall || type == EntityType::Floor;
}

}  // namespace

void TileGrid::ConfigureGrid(int columns, int rows, glm::vec2 centre, float tileWidth,
                             float tileHeight) {
    shape_ = {BoundedSide(columns, "columns"), BoundedSide(rows, "rows"), centre, tileWidth,
              tileHeight};
    show = false;
    // RebuildGrid appends to the lists, so they must be emptied first or the old lines and tiles
    // would stay in front of the new ones.
    ResetTiles();
    RebuildGrid();
}

void TileGrid::RebuildGrid() {
    corners_ = CornersOf(shape_);
    const auto columnLines = ColumnLinesOf(shape_, corners_);
    const auto rowLines = RowLinesOf(shape_, corners_);
    columnLines_.insert(columnLines_.end(), columnLines.begin(), columnLines.end());
    rowLines_.insert(rowLines_.end(), rowLines.begin(), rowLines.end());
    for (const glm::vec2 centre : TileCentresOf(shape_, corners_)) {
        tiles_.push_back({false, 0, centre});
    }
}

// The counts do not change, so the new centres match the old tiles index by index and each tile
// keeps its occupant. The entities' own transforms are not moved here.
void TileGrid::MoveGrid(glm::vec2 centre) {
    shape_.centre = centre;
    corners_ = CornersOf(shape_);
    columnLines_ = ColumnLinesOf(shape_, corners_);
    rowLines_ = RowLinesOf(shape_, corners_);
    const auto centres = TileCentresOf(shape_, corners_);
    for (std::size_t k = 0; k < tiles_.size() && k < centres.size(); ++k) {
        tiles_[k].centre = centres[k];
    }
}

// The centre is kept, so the grid grows or shrinks evenly around it.
void TileGrid::ResizeGrid(int columns, int rows, float tileWidth, float tileHeight) {
    ResetTiles();
    shape_.columns = BoundedSide(columns, "columns");
    shape_.rows = BoundedSide(rows, "rows");
    shape_.tileWidth = tileWidth;
    shape_.tileHeight = tileHeight;
    RebuildGrid();
}

// Clears both halves of the placement record together; the shape and corners stay, and no entity
// is destroyed.
void TileGrid::ResetTiles() {
    rowLines_.clear();
    columnLines_.clear();
    tiles_.clear();
    tileOf_.clear();
}

// Needs positive tile sizes, at least one tile and a position inside the grid, all of which
// SnapToTile checks; the absolute distance would fold a point left of the grid back into it. In a
// 4 by 4 grid of tiles of 10 with its top left at (0, 40), the point (25, 13) is in row 2, column
// 2, tile 10. The corner (40, 0) gives 4 and 4, held to 3 and 3, tile 15.
int TileGrid::TileIndexAt(glm::vec2 position) const {
    const int row =
        static_cast<int>(std::floor(std::abs(position.y - corners_.topLeft.y) / shape_.tileHeight));
    const int column =
        static_cast<int>(std::floor(std::abs(position.x - corners_.topLeft.x) / shape_.tileWidth));
    return std::min(row, shape_.rows - 1) * shape_.columns + std::min(column, shape_.columns - 1);
}

void TileGrid::SnapToTile(Entity entity, glm::vec2 position) {
    const bool inside = corners_.topLeft.x <= position.x && position.x <= corners_.bottomRight.x &&
                        corners_.bottomRight.y <= position.y && position.y <= corners_.topLeft.y;
    // Without a tile size there are no tiles to snap to.
    if (!IsPaintedTile(world_.ecs, entity) || !inside || tiles_.empty() ||
        shape_.tileWidth <= 0.0f || shape_.tileHeight <= 0.0f) {
        return;
    }
    const int tile = TileIndexAt(position);
    KELVANE_ASSERT(tile >= 0 && static_cast<std::size_t>(tile) < tiles_.size(),
                   "Line 196 in Map, Tile out of range");
    // An entity's own tile counts as taken too, so dropping it where it already sits changes
    // nothing.
    if (tiles_[static_cast<std::size_t>(tile)].occupied) {
        return;
    }
    EcsCore& ecs = world_.ecs;
    if (ecs.HasComponent<TransformComponent>(entity)) {
        auto& transform = ecs.GetComponent<TransformComponent>(entity);
        transform.Position = tiles_[static_cast<std::size_t>(tile)].centre;
        transform.Scale = {shape_.tileWidth, shape_.tileHeight};
        if (ecs.HasComponent<ColliderComponent>(entity)) {
            auto& box = ecs.GetComponent<ColliderComponent>(entity).Box;
            // The collider takes the full tile size and the entity's rotation, so that
            // neighbouring walls meet without gaps in their boxes.
            box.BBScale = {shape_.tileWidth, shape_.tileHeight};
            box.BBRotation = transform.Rotation;
            // Outlines and tests before the next collision step see the new size.
            PlaceBox(box);
        }
    }
    Occupy(entity, tile);
}

void TileGrid::Occupy(Entity entity, int tile) {
    // Frees the tile the entity held before, so that it never blocks two tiles after being dragged
    // from one to another.
    if (const auto previous = tileOf_.find(entity); previous != tileOf_.end()) {
        FreeTile(previous->second);
    }
    tiles_[static_cast<std::size_t>(tile)].occupied = true;
    tiles_[static_cast<std::size_t>(tile)].entity = entity;
    tileOf_[entity] = tile;
}

void TileGrid::FreeTile(int tile) {
    // Indices outside the current tile list are ignored.
    if (tile >= 0 && static_cast<std::size_t>(tile) < tiles_.size()) {
        tiles_[static_cast<std::size_t>(tile)].occupied = false;
        tiles_[static_cast<std::size_t>(tile)].entity = 0;
    }
}

void TileGrid::RemoveFromTile(Entity entity) {
    // The tile is freed before the entry is erased, since the entry holds the tile's index. An
    // entity that was never placed is ignored.
    if (const auto found = tileOf_.find(entity); found != tileOf_.end()) {
        FreeTile(found->second);
        tileOf_.erase(found);
    }
}

void TileGrid::LoadGridData(const std::string& name) {
    const auto path = DataFilePath(kFolder, name);
    if (!path) {
        Log()->error("Grid name '{}' is not a plain name; nothing is loaded", name);
        return;
    }
    // Everything is read before the painted grid is touched, so that a file
    // that does not read leaves it as it was.
    TextDeserializer reader;
    reader.LoadFile(path->string());
    const auto read = [&](const char* element, auto&& readValues) {
        reader.Reset();
        reader.EnterChild(name);
        reader.EnterChild(element);
        readValues();
    };
    // Works on a copy, so shape_ stays valid for the present tiles until the new entities have
    // been loaded.
    GridShape shape = shape_;
    int columns = 0;
    int rows = 0;
    read("MapCenter", [&] { reader.ReadVec2("CenterPoint", shape.centre); });
    read("MapSize", [&] {
        reader.ReadInt("Width", columns);
        reader.ReadInt("Height", rows);
    });
    read("TileXY", [&] {
        reader.ReadFloat("TileX", shape.tileWidth);
        reader.ReadFloat("TileY", shape.tileHeight);
    });
    shape.columns = BoundedSide(columns, "columns");
    shape.rows = BoundedSide(rows, "rows");
    const LoadedEntities loaded =
        LoadEntities(world_, reader, name, ReadTotalCount(reader, name), LoadMode::GridTiles);

    // The occupants are gathered before the first is destroyed, so that this walk over the tiles
    // does not depend on what destruction does to them.
    std::vector<Entity> painted;
    for (const Tile& tile : tiles_) {
        if (tile.occupied) {
            painted.push_back(tile.entity);
        }
    }
    // Grid data may place a UI entity on a tile; it leaves the UI list.
    for (const Entity entity : painted) {
        DestroyListedEntity(world_, entity);
    }
    // From here the old grid is gone: the lists are emptied, the new shape is taken over and the
    // tiles are built from it, all before the loaded indices are checked against them.
    ResetTiles();
    shape_ = shape;
    RebuildGrid();
    for (const auto& [entity, tile] : loaded.entityToCell) {
        // The file's indices need not fit its own grid size: in a grid of 4 by 4, index 16 is
        // already outside. Such an entity stays loaded but holds no tile.
        if (tile < 0 || static_cast<std::size_t>(tile) >= tiles_.size()) {
            Log()->warn("Tile index {} in '{}' is outside the grid; the entity is not placed", tile,
                        path->string());
            continue;
        }
        if (!tileOf_.contains(entity)) {
            tileOf_[entity] = tile;
        }
        // If two entities name the same tile, the one visited last is recorded as its occupant.
        tiles_[static_cast<std::size_t>(tile)].occupied = true;
        tiles_[static_cast<std::size_t>(tile)].entity = entity;
    }
}

bool TileGrid::SaveGridData(const std::string& name) const {
    const auto path = DataFilePath(kFolder, name);
    if (!path) {
        Log()->error("Grid not saved: '{}' is not a plain name", name);
        return false;
    }
    EcsCore& ecs = world_.ecs;
    std::vector<Entity> placed;
    // Goes by the entity table rather than the tiles, which also ensures that the tile lookup
    // further down finds every entity listed here.
    for (const auto& [entity, tile] : tileOf_) {
        if (ecs.IsAlive(entity)) {
            placed.push_back(entity);
        }
    }
    EntityFileExtras extras;
    extras.rootValues = [&](ISerializer& w) {
        w.PushChild("MapCenter");
        w.WriteVec2("CenterPoint", shape_.centre);
        w.Pop();
        w.PushChild("MapSize");
        w.WriteInt("Width", shape_.columns);
        w.WriteInt("Height", shape_.rows);
        w.Pop();
        w.PushChild("TileXY");
        w.WriteFloat("TileX", shape_.tileWidth);
        w.WriteFloat("TileY", shape_.tileHeight);
        w.Pop();
    };
    extras.entityPrefix = [&](ISerializer& w, Entity entity) {
        WriteGridCell(w, tileOf_.at(entity));
    };
    TextSerializer writer;
    WriteEntities(writer, ecs, name, placed, extras);
    return writer.Save(path->string());
}

TileGrid::Contents TileGrid::Keep() const {
    // Copies everything but the world reference. The values are matched by position, so their
    // order must follow the fields of Contents.
    return {show, shape_, corners_, tileOf_, rowLines_, columnLines_, tiles_};
}

// Corners, lines and tiles are restored as they were kept, not rebuilt from the shape, because a
// rebuild would lose the occupants.
void TileGrid::PutBack(const Contents& contents) {
    show = contents.show;
    shape_ = contents.shape;
    corners_ = contents.corners;
    tileOf_ = contents.tileOf;
    rowLines_ = contents.rowLines;
    columnLines_ = contents.columnLines;
    tiles_ = contents.tiles;
}

}  // namespace kelvane
