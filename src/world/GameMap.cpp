/*
 * Turns a level's map file into a cell table and back. LoadMapData reads the geometry, checks it,
 * creates the entities and then fills two tables that mirror each other, cell to entity and entity
 * to cell; queries and SaveMapData work from these. A cell's index is column + row * width, with
 * row 0 at gridMax.y. Loading replaces the tables without destroying what they listed before,
 * which is ResetMap's work. Keep and PutBack copy the geometry, wall counters and tables as plain
 * values and ids, and leave the entities themselves to the caller.
 */
#include "world/GameMap.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "ecs/components/TransformComponent.h"
#include "format/EntityWriter.h"
#include "format/GridCellElement.h"
#include "format/MapGeometry.h"
#include "format/PlainName.h"
#include "serialization/TextDeserializer.h"
#include "serialization/TextParseException.h"
#include "serialization/TextSerializer.h"
#include "world/EntityFactory.h"
#include "world/EntityLoader.h"
#include "world/MapPartition.h"
#include "world/World.h"

namespace kelvane {

// The geometry goes straight into the members as it is read, while the tables and loaded_ change
// only once the entities have loaded. HasMap and CellOfEntity go by loaded_, not by the geometry.
bool GameMap::LoadMapData(const std::string& name) {
    const auto path = DataFilePath(kFolder, name);
    TextDeserializer reader;
    if (!path || !reader.LoadIfPresent(path->string())) {
        return false;
    }
    // Each group starts again from Reset and enters the root, named like the file, so no group
    // depends on where the one before it left the reader.
    const auto read = [&](const char* element, auto&& readValues) {
        reader.Reset();
        reader.EnterChild(name);
        reader.EnterChild(element);
        readValues();
    };
    read("MapSize", [&] {
        reader.ReadInt("Width", width);
        reader.ReadInt("Height", height);
    });
    read("TileXY", [&] {
        reader.ReadFloat("TileX", tileX);
        reader.ReadFloat("TileY", tileY);
    });
    read("GridMin", [&] {
        reader.ReadFloat("GridMinX", gridMin.x);
        reader.ReadFloat("GridMinY", gridMin.y);
    });
    read("GridMax", [&] {
        reader.ReadFloat("GridMaxX", gridMax.x);
        reader.ReadFloat("GridMaxY", gridMax.y);
    });
    // Widened before multiplying: 100000 by 100000 is 10,000,000,000 cells, which overflows a
    // 32-bit int and could slip under the limit.
    const std::int64_t cells = static_cast<std::int64_t>(width) * height;
    const std::string file = " in file '" + path->string() + "'";
    // The sides are tested on their own because two negative ones give a positive product: -2 by
    // -3 would count as 6 cells.
    if (width < 0 || height < 0 || cells > kMaxCells) {
        throw TextParseException("MapSize " + std::to_string(width) + " by " +
                                 std::to_string(height) + file + " is not a map of at most " +
                                 std::to_string(kMaxCells) + " cells");
    }
    // This check and the count check below come before LoadEntities, so a map refused by either
    // has created nothing in the world.
    CheckSizeAgreesWithBounds(file);
    const std::uint64_t count = ReadTotalCount(reader, name);
    // The cast is sound because negative sides were refused above. A 4 by 3 map may list at most
    // 12 entities.
    if (count > static_cast<std::uint64_t>(cells)) {
        throw TextParseException("TotalCount " + std::to_string(count) + file +
                                 " lists more cells than its MapSize of " + std::to_string(width) +
                                 " by " + std::to_string(height) + " holds");
    }
    LoadedEntities loaded = LoadEntities(world_, reader, name, count, LoadMode::GridEntities);
    // On a 4 by 3 grid indices 0 to 11 stay and 12 is dropped. A dropped entity leaves both tables
    // and the world together, so the tables keep mirroring each other. The iterator moves on
    // through what erase returns, since the erased one is no longer valid.
    for (auto entry = loaded.cellToEntity.begin(); entry != loaded.cellToEntity.end();) {
        const auto [cell, entity] = *entry;
        if (cell >= 0 && cell < cells) {
            ++entry;
            continue;
        }
        Log()->warn("EntityIndexOnGrid {}{} is outside its {} by {} grid; that entity is left out",
                    cell, file, width, height);
        loaded.entityToCell.erase(entity);
        DestroyGameEntity(world_, entity);
        entry = loaded.cellToEntity.erase(entry);
    }
    entityToCell_ = std::move(loaded.entityToCell);
    cellToEntity_ = std::move(loaded.cellToEntity);
    loaded_ = true;
    // Comes last because it reads the bounds and the cell entities from this map, so the tables
    // must already be filled.
    AdmitMapToPartition(world_, *this);
    return true;
}

// The bounds are what the collision partition and the cell of a position go
// by, the size what the cells' indices do: a map whose two disagree puts
// enemies' paths through its walls.
void GameMap::CheckSizeAgreesWithBounds(const std::string& file) const {
    // Half a tile of slack absorbs rounding but not a missing column: 10 cells of 32 span 320, so
    // bounds 330 apart pass (10 <= 16) and bounds 352 apart fail (32 > 16). A tile size of zero or
    // below fails at once, which keeps it out of CellOfEntity's divisions.
    const auto agrees = [](int cellsAcross, float tile, float from, float to) {
        return tile > 0.0f &&
               std::abs(static_cast<float>(cellsAcross) * tile - (to - from)) <= tile / 2.0f;
    };
    // Asks for agreement and negates it, so a bound that is not a number is refused too:
    // comparisons with it are false.
    if (!agrees(width, tileX, gridMin.x, gridMax.x) ||
        !agrees(height, tileY, gridMin.y, gridMax.y)) {
        throw TextParseException("MapSize " + std::to_string(width) + " by " +
                                 std::to_string(height) + file +
                                 " disagrees with the cells of TileXY between its GridMin and "
                                 "GridMax");
    }
}

// Leaves breakableWalls and brokenWalls alone; ClearBreakableWalls empties those.
void GameMap::ResetMap() {
    for (const auto& [cell, entity] : cellToEntity_) {
        const auto& listed = world_.gameEntities;
        // The tables keep the ids of walls and pick-ups destroyed during play. Looking each one up
        // in the game list first keeps such an id from being destroyed a second time.
        if (std::find(listed.begin(), listed.end(), entity) != listed.end()) {
            DestroyGameEntity(world_, entity);
        }
    }
    entityToCell_.clear();
    cellToEntity_.clear();
    loaded_ = false;
    collapsing = false;
}

// Drops the ids and the count but destroys no entity.
void GameMap::ClearBreakableWalls() {
    breakableWalls.clear();
    brokenWalls = 0;
}

std::optional<GridCell> GameMap::CellOfEntity(Entity entity) const {
    EcsCore& ecs = world_.ecs;
    // A level without a map has no cells, whatever a previous map left in
    // the tile size.
    if (!loaded_ || tileX <= 0.0f || tileY <= 0.0f ||
        !ecs.HasComponent<TransformComponent>(entity)) {
        return std::nullopt;
    }
    const glm::vec2 p = ecs.GetComponent<TransformComponent>(entity).Position;
    // With gridMin.x 0, gridMax.y 320 and tiles of 32, the position (70, 250) gives floor(2.19) =
    // column 2 and floor(70 / 32) = row 2. floor matters left of the map: x = -5 gives -1, which
    // is refused, where truncation would give column 0.
    const float column = std::floor((p.x - gridMin.x) / tileX);
    const float row = std::floor((gridMax.y - p.y) / tileY);
    // Tested as floats, because converting a float that does not fit an int is undefined. A
    // position exactly on the right or bottom edge gives width or height and so lies outside.
    if (column < 0.0f || row < 0.0f || column >= static_cast<float>(width) ||
        row >= static_cast<float>(height)) {
        return std::nullopt;
    }
    return GridCell{static_cast<int>(row), static_cast<int>(column)};
}

Entity GameMap::EntityAtCell(int row, int column) const {
    // An index alone would not show a bad column: at width 10, row 2 with column 10 gives 30,
    // which is row 3, column 0.
    KELVANE_ASSERT(row >= 0 && row < height && column >= 0 && column < width,
                   "Line 720 in Map, column or row is out of index");
    const auto found = cellToEntity_.find(column + row * width);
    // A wall broken or a pick-up collected leaves its cell walkable.
    if (found == cellToEntity_.end() || !world_.ecs.IsAlive(found->second)) {
        return kNoEntity;
    }
    return found->second;
}

bool GameMap::SaveMapData(const std::string& name) const {
    const auto path = DataFilePath(kFolder, name);
    if (!path) {
        Log()->error("Map not saved: '{}' is not a plain name", name);
        return false;
    }
    EcsCore& ecs = world_.ecs;
    std::vector<Entity> entities;
    // Cells come in ascending index order, so the file does too. Cells whose entity has been
    // destroyed are left out.
    for (const auto& [cell, entity] : cellToEntity_) {
        if (ecs.IsAlive(entity)) {
            entities.push_back(entity);
        }
    }
    EntityFileExtras extras;
    extras.rootValues = [&](ISerializer& w) {
        WriteMapGeometry(w, {width, height, {tileX, tileY}, gridMin, gridMax});
    };
    extras.entityPrefix = [&](ISerializer& w, Entity entity) {
        // at() throws for an entity without a cell; that cannot happen while the two tables mirror
        // each other, as the entities listed above come from cellToEntity_.
        WriteGridCell(w, entityToCell_.at(entity));
    };
    TextSerializer writer;
    WriteEntities(writer, ecs, name, entities, extras);
    return writer.Save(path->string());
}

GameMap::Contents GameMap::Keep() const {
    // Filled by position, so the order must match the members of Contents. Swapping neighbours of
    // one type, such as width and height, would still compile. A new member needs adding to
    // Contents, here and in PutBack.
    return {gridMin,        gridMax,     width,      height,  tileX,         tileY,
            breakableWalls, brokenWalls, collapsing, loaded_, entityToCell_, cellToEntity_};
}

// Restores ids, not entities: the entities must come back under the same ids for the tables to
// hold. The collision partition is not touched here and has to be rebuilt from the map afterwards.
void GameMap::PutBack(const Contents& contents) {
    gridMin = contents.gridMin;
    gridMax = contents.gridMax;
    width = contents.width;
    height = contents.height;
    tileX = contents.tileX;
    tileY = contents.tileY;
    breakableWalls = contents.breakableWalls;
    brokenWalls = contents.brokenWalls;
    collapsing = contents.collapsing;
    loaded_ = contents.loaded;
    entityToCell_ = contents.entityToCell;
    cellToEntity_ = contents.cellToEntity;
}

}  // namespace kelvane
