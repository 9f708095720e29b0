#pragma once

#include <filesystem>
#include <string>

namespace kelvane {

// What a data folder holds, relative to it: all that the game reads and
// the editor edits, and nothing else of a checkout (sources, builds).
inline constexpr const char* kDataEntries[] = {"Config",   "Game",   "Scenes",     "MapData",
                                               "GridData", "Assets", "src/Shaders"};

// Copies the game's data from the data folder into target, so that a level
// designer has a project of their own to edit. Target must not exist or be
// an empty folder: a project is never mixed into other files. The copies are
// the designer's to change, even when the data was installed read-only.
// Empty when made, else why not.
std::string MakeProject(const std::filesystem::path& data, const std::filesystem::path& target);

}  // namespace kelvane
