/*
 * Splits backslash-separated asset paths into folder, remainder and file name, and derives a kind
 * from them. CollectAssets walks a folder recursively, turns each path into its key and has
 * ClassifyAsset fill one entry from it, keeping the walk's order.
 */
#include "graphics/AssetEntry.h"

#include <string_view>
#include <utility>

#include "platform/FileSystem.h"

namespace kelvane {
namespace {

// The folder matters only for ".xml", which is Other outside the three named folders; textures and
// sounds are recognised anywhere.
int KindOf(std::string_view fileName, std::string_view folder) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) {
        return AssetKind::Other;
    }
    const std::string_view extension = fileName.substr(dot);
    if (extension.size() != 4) {
        return AssetKind::Other;
    }
    if (extension == ".png" || extension == ".PNG") {
        return AssetKind::Texture;
    }
    if (extension == ".xml") {
        if (folder == "Prefabs") return AssetKind::Prefab;
        if (folder == "Animation") return AssetKind::Animation;
        if (folder == "Playback") return AssetKind::Playback;
    }
    if (extension == ".wav") {
        return AssetKind::Sound;
    }
    return AssetKind::Other;
}

}  // namespace

AssetEntry ClassifyAsset(std::string path) {
    AssetEntry entry;
    const std::size_t firstSlash = path.find('\\');
    if (firstSlash != std::string::npos) {
        const std::size_t secondSlash = path.find('\\', firstSlash + 1);
        // For "Assets\Textures\a.png" the slashes are at 6 and 15, so 8 characters give
        // "Textures". Without a second slash the length is huge and substr stops at the end, so
        // "Assets\a.png" gets the folder "a.png" and an empty subPath.
        entry.folder = path.substr(firstSlash + 1, secondSlash - firstSlash - 1);
        if (secondSlash != std::string::npos) {
            entry.subPath = path.substr(secondSlash + 1);
        }
    }
    // The dot may be in any part of the path, so "Assets\v1.2\notes" still gets the file name
    // "notes".
    if (path.find('.') != std::string::npos) {
        const std::size_t lastSlash = path.rfind('\\');
        entry.fileName = lastSlash == std::string::npos ? path : path.substr(lastSlash + 1);
    }
    entry.kind = KindOf(entry.fileName, entry.folder);
    // Moved last, because the steps above still read from path.
    entry.path = std::move(path);
    return entry;
}

std::vector<AssetEntry> CollectAssets(const std::filesystem::path& folder) {
    std::vector<AssetEntry> entries;
    for (const auto& path : platform::ListDirectory(folder, true)) {
        entries.push_back(ClassifyAsset(platform::PathToKey(path)));
    }
    return entries;
}

}  // namespace kelvane
