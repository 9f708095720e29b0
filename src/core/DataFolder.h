#pragma once

#include <filesystem>
#include <optional>

namespace kelvane {

// The folder a run reads its data from, and whether it is the copy
// installed with the program, which the program never writes.
struct DataFolder {
    std::filesystem::path path;
    bool installed = false;
};

// Where the installed data lies, from the program's folder: <prefix>/bin to
// <prefix>/share/kelvane.
inline constexpr const char* kInstalledDataFolder = "../share/kelvane";

// Whether the folder holds the game's data: its engine configuration.
bool HoldsGameData(const std::filesystem::path& folder);

// For a run that names no folder: the working directory when it holds the
// game's data (a checkout, a project of one's own), else the data installed
// with the executable. When neither holds any, the working directory, so
// that the missing configuration is reported where the user stands.
DataFolder FindDataFolder(const std::filesystem::path& workingDirectory,
                          const std::optional<std::filesystem::path>& executable);

// Whether the editor may save into the data folder. The installed copy is
// never written: a level designer works on a project of their own.
bool EditorCanSaveIn(const DataFolder& data);

}  // namespace kelvane
