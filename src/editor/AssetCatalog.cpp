/*
 * Sorts the flat list from CollectAssets into the lookups the Assets window browses by, and maps
 * asset kinds to drag types and icons. Folder keys are joined with a backslash, and SubFolderKey
 * must build them just as ScanAssets does, or a chosen sub-folder would list nothing.
 */
#include "editor/AssetCatalog.h"

#include <algorithm>

namespace kelvane {

bool IsSubFolder(const AssetEntry& entry) {
    return entry.fileName.empty() && !entry.subPath.empty();
}

std::string SubFolderKey(const AssetEntry& entry) {
    return entry.folder + "\\" + entry.subPath;
}

// Files an entry under its parent folder: in folder "Textures", subPath "Enemies" goes to
// byFolder["Textures"], while "Enemies\Bosses" goes to bySubFolder["Textures\Enemies"]. An entry
// without a folder stays in entries alone.
AssetCatalog ScanAssets(const std::filesystem::path& folder) {
    AssetCatalog catalog;
    catalog.entries = CollectAssets(folder);
    for (const AssetEntry& entry : catalog.entries) {
        if (entry.folder.empty()) {
            continue;
        }
        auto& names = catalog.folderNames;
        if (std::find(names.begin(), names.end(), entry.folder) == names.end()) {
            names.push_back(entry.folder);
        }
        if (entry.subPath.empty()) {
            continue;
        }
        const auto cut = entry.subPath.find_last_of('\\');
        if (cut == std::string::npos) {
            catalog.byFolder[entry.folder].push_back(entry);
        } else {
            catalog.bySubFolder[entry.folder + "\\" + entry.subPath.substr(0, cut)].push_back(
                entry);
        }
    }
    return catalog;
}

// Drop targets compare these strings exactly, so a change here must be made there too.
const char* PayloadTypeOf(int kind) {
    switch (kind) {
        case AssetKind::Sound:
            return "Audio";
        case AssetKind::Texture:
            return "Texture";
        case AssetKind::Prefab:
            return "Prefab";
        case AssetKind::Animation:
            return "Animation";
        case AssetKind::Playback:
            return "Playback";
        default:
            return nullptr;
    }
}

// Unlike PayloadTypeOf, has an answer for unknown kinds and does not return null.
const char* IconOf(int kind) {
    switch (kind) {
        case AssetKind::Sound:
            return "\uf1c7";
        case AssetKind::Texture:
            return "\uf1c5";
        case AssetKind::Prefab:
            return "\uf247";
        case AssetKind::Animation:
            return "\uf01d";
        case AssetKind::Playback:
            return "\uf03d";
        default:
            return "\uf15b";
    }
}

}  // namespace kelvane
