#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane::platform {

// The entries of a folder (and, when recursive, of its sub-folders, depth
// first with each folder's entries before the next sibling), sorted by name
// case-insensitively and then byte-wise, so that every machine lists the same
// files in the same order. Hidden entries (a name starting with '.') are left
// out. A missing folder lists nothing. Each folder on disk is walked once,
// and a link to a folder is followed only where it leads to one inside the
// data root (the working directory) that the walk would not reach anyway:
// a link loop, a link back up or out of the root lists nothing more.
std::vector<std::filesystem::path> ListDirectory(const std::filesystem::path& folder,
                                                 bool recursive = false);

bool IsDirectory(const std::filesystem::path& folder);

// Texture keys keep the backslash form ("Assets\Textures\a.png") as
// identifiers in files, events and registries; only the code that opens a file
// turns a key into a path.
std::filesystem::path KeyToPath(std::string_view key);
std::string PathToKey(const std::filesystem::path& path);

// Makes the folder the working directory; data paths are relative to it.
void ChangeWorkingDirectory(const std::filesystem::path& folder);

}  // namespace kelvane::platform
