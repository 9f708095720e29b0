/*
 * Writes the grid as four sibling elements under the element the writer is currently in. Each push
 * is matched by a pop before the next, so the writer ends where it started and the caller can go
 * on with the cells.
 */
#include "format/MapGeometry.h"

#include "serialization/ISerializer.h"

namespace kelvane {

void WriteMapGeometry(ISerializer& writer, const MapGeometry& map) {
    writer.PushChild("MapSize");
    writer.WriteInt("Width", map.width);
    writer.WriteInt("Height", map.height);
    writer.Pop();
    writer.PushChild("TileXY");
    writer.WriteFloat("TileX", map.tile.x);
    writer.WriteFloat("TileY", map.tile.y);
    writer.Pop();
    writer.PushChild("GridMin");
    writer.WriteFloat("GridMinX", map.gridMin.x);
    writer.WriteFloat("GridMinY", map.gridMin.y);
    writer.Pop();
    writer.PushChild("GridMax");
    writer.WriteFloat("GridMaxX", map.gridMax.x);
    writer.WriteFloat("GridMaxY", map.gridMax.y);
    writer.Pop();
}

}  // namespace kelvane
