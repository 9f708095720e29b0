#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelvane {

namespace AssetKind {
enum Value : int {
    Other = 0,
    Sound = 4,
    Texture = 5,
    Prefab = 6,
    Animation = 7,
    Playback = 8,
};
}  // namespace AssetKind

// A file under Assets as the texture walk and the asset browser see it. The
// path is the backslash key ("Assets\Textures\a.png").
struct AssetEntry {
    std::string path;
    // The first folder below Assets, and the rest of the path below it.
    std::string folder;
    std::string subPath;
    // Empty when the path has no '.' anywhere.
    std::string fileName;
    int kind = AssetKind::Other;
    bool flag = false;

    bool operator==(const AssetEntry&) const = default;
};

// Kind by extension and folder. Extensions match byte for byte and only when
// four characters long, so ".Png" and ".jpeg" are Other.
AssetEntry ClassifyAsset(std::string path);

// Every entry under the folder, in the platform's sorted walk order, keyed by
// its path relative to the working directory.
std::vector<AssetEntry> CollectAssets(const std::filesystem::path& folder);

}  // namespace kelvane
