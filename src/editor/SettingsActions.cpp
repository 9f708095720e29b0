/*
 * Carries out the save, load and resize actions for the tile grid and the UI presets. Each one
 * checks its input, acts, reports the outcome in the console and returns true only on success. A
 * save takes a plain name and then refreshes the caller's name list; a load takes only a name
 * found in the list it is given, so a file just saved can be loaded when both get the same list.
 */
#include "editor/SettingsActions.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "editor/EditorMessage.h"
#include "format/GameScript.h"
#include "format/PlainName.h"
#include "platform/FileSystem.h"
#include "scene/UIPresetManager.h"
#include "serialization/TextParseException.h"
#include "world/TileGrid.h"
#include "world/World.h"

namespace kelvane {
namespace {

bool Listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A typed name becomes a file name: only plain names are taken. The folder
// is made on the first save; a checkout may have none.
bool CheckName(const std::string& what, const std::string& folder, const std::string& name) {
    // The name is checked before the folder is made, so a refused name leaves the disk untouched.
    // A folder that cannot be made is not reported here.
    if (IsPlainName(name)) {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        return true;
    }
    EditorError(what + " not saved: '" + name +
                "' is not a plain name (1 to 64 letters, digits, '_' or '-', starting with a "
                "letter or '_').");
    return false;
}

}  // namespace

std::vector<std::string> DataFileNames(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& path : platform::ListDirectory(folder)) {
        // Only the last part of each path is passed on: "Folder/a.xml" becomes "a.xml".
        files.push_back(path.filename().string());
    }
    return SceneNamesOf(files);
}

std::optional<std::string> GridResizeError(int width, int height, float tileWidth,
                                           float tileHeight) {
    // Zero is let through; only negative values are refused.
    if (width < 0 || height < 0 || tileWidth < 0.0f || tileHeight < 0.0f) {
        return "Error! Please enter a positive size.";
    }
    // The limit holds for each side by itself, and a side of exactly kMaxSide passes. Tile sizes
    // have no upper limit here.
    if (width > TileGrid::kMaxSide || height > TileGrid::kMaxSide) {
        return "Error! A grid has at most " + std::to_string(TileGrid::kMaxSide) + " by " +
               std::to_string(TileGrid::kMaxSide) + " tiles.";
    }
    return std::nullopt;
}

bool ResizeGrid(World& world, int width, int height, float tileWidth, float tileHeight) {
    // Checked before the grid is touched, so a refused size leaves it as it was.
    if (const auto error = GridResizeError(width, height, tileWidth, tileHeight)) {
        EditorMessage(*error);
        return false;
    }
    world.tileGrid.ResizeGrid(width, height, tileWidth, tileHeight);
    std::ostringstream message;
    message << "Grid resized with the following specsWidth: " << width << ", Height: " << height
            << ", Tile Width: " << tileWidth << ", Tile Height: " << tileHeight << ".";
    EditorMessage(message.str());
    return true;
}

bool SaveGridAs(World& world, const std::string& name, std::vector<std::string>& names) {
    if (!CheckName("Grid data", TileGrid::kFolder, name)) {
        return false;
    }
    if (!world.tileGrid.SaveGridData(name)) {
        EditorError("Grid data of " + name + ".xml could not be written.");
        return false;
    }
    // Read again from the folder only after a successful write, so a failed save leaves the
    // caller's list alone.
    names = DataFileNames(TileGrid::kFolder);
    EditorMessage("Grid data of " + name + ".xml has been saved.");
    return true;
}

bool LoadGridNamed(World& world, const std::string& name, const std::vector<std::string>& names) {
    // The list decides, not the disk: a file added since the list was last read is refused.
    if (!Listed(names, name)) {
        EditorMessage("File does not exist.");
        return false;
    }
    try {
        world.tileGrid.LoadGridData(name);
    } catch (const TextParseException& broken) {
        EditorError(std::string("The grid data was not loaded: ") + broken.what());
        return false;
    }
    EditorMessage("Grid data of " + name + ".xml has been loaded.");
    return true;
}

bool SaveUIAs(UIPresetManager& presets, const std::string& name, std::vector<std::string>& names) {
    if (!CheckName("UI Preset", UIPresetManager::kFolder, name)) {
        return false;
    }
    if (!presets.SaveUIPreset(name)) {
        EditorError("UI Preset of " + name + ".xml could not be written.");
        return false;
    }
    names = DataFileNames(UIPresetManager::kFolder);
    EditorMessage("UI Preset of " + name + ".xml has been saved.");
    return true;
}

bool LoadUINamed(UIPresetManager& presets, const std::string& name,
                 const std::vector<std::string>& names) {
    if (!Listed(names, name)) {
        EditorMessage("UI Preset does not exist.");
        return false;
    }
    try {
        // ReadAhead is static and is given no presets object. A parse error it throws skips
        // LoadUIPreset altogether, so the presets are not touched.
        UIPresetManager::ReadAhead(name);
        presets.LoadUIPreset(name, true);
    } catch (const TextParseException& broken) {
        EditorError(std::string("The UI preset was not loaded: ") + broken.what());
        return false;
    }
    EditorMessage("UI data of " + name + ".xml has been loaded.");
    return true;
}

}  // namespace kelvane
