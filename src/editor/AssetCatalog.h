#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "graphics/AssetEntry.h"

namespace kelvane {

// The files and folders under "Assets" as the Assets window browses them, in
// the platform's sorted walk order.
struct AssetCatalog {
    std::vector<AssetEntry> entries;
    // The first-level folders, each once, in walk order.
    std::vector<std::string> folderNames;
    // The entries directly inside a first-level folder, by its name.
    std::map<std::string, std::vector<AssetEntry>> byFolder;
    // The entries inside a deeper folder, by its path below "Assets"
    // ("Textures\Enemies").
    std::map<std::string, std::vector<AssetEntry>> bySubFolder;
};

AssetCatalog ScanAssets(const std::filesystem::path& folder = "Assets");

// A sub-folder entry has no file name; its key in bySubFolder.
bool IsSubFolder(const AssetEntry& entry);
std::string SubFolderKey(const AssetEntry& entry);

// The drag payload a file of the kind starts ("Texture", "Audio", ...), or
// null for a kind that is not dragged.
const char* PayloadTypeOf(int kind);
// The icon shown before a file of the kind.
const char* IconOf(int kind);

}  // namespace kelvane
