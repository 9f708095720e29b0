#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kelvane {

class UIPresetManager;
struct World;

// What the Settings window's dialogs do, without the window: each checks
// its input, acts, and puts its message in the console. Saves go through a
// temporary file renamed over the target, and say so only once it is there.

// The names of the ".xml" files of a folder, without folder and suffix, in
// listing order; a killed save's leftover temporary file is none of them.
std::vector<std::string> DataFileNames(const std::string& folder);

// Why a grid of that size is refused (a negative value, or more than 1000
// tiles on a side), or nothing when it is accepted. A tile size of 0 is
// accepted: it only leaves the grid without tiles to snap to.
std::optional<std::string> GridResizeError(int width, int height, float tileWidth,
                                           float tileHeight);

// Resizes the tile grid when the size is accepted; true when it did.
bool ResizeGrid(World& world, int width, int height, float tileWidth, float tileHeight);

// Writes "GridData/<name>.xml" from the tile grid and refreshes the names.
bool SaveGridAs(World& world, const std::string& name, std::vector<std::string>& names);

// Loads the grid data whose name is listed, matched exactly; true when it did.
bool LoadGridNamed(World& world, const std::string& name, const std::vector<std::string>& names);

// Writes "Game/UIPresets/<name>.xml" from the UI list and refreshes the names.
bool SaveUIAs(UIPresetManager& presets, const std::string& name, std::vector<std::string>& names);

// Loads the listed preset in place of the UI entities; true when it did.
bool LoadUINamed(UIPresetManager& presets, const std::string& name,
                 const std::vector<std::string>& names);

}  // namespace kelvane
