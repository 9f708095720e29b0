/*
 * Writes a cell index as one child element, then pops back to the caller's element.
 */
#include "format/GridCellElement.h"

#include "serialization/ISerializer.h"

namespace kelvane {

void WriteGridCell(ISerializer& writer, int cell) {
    writer.PushChild(kGridCellElement);
    writer.WriteInt(kGridCellAttribute, cell);
    writer.Pop();
}

}  // namespace kelvane
