#pragma once

namespace kelvane {

class ISerializer;

// Grid-map entity lists open each entity with the index of the grid cell it
// stands in.
inline constexpr const char* kGridCellElement = "EntityIndexOnGrid";
inline constexpr const char* kGridCellAttribute = "Index";

void WriteGridCell(ISerializer& writer, int cell);

}  // namespace kelvane
