#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace kelvane {

// Names typed by users or read from data become file names ("Scenes/" + name
// + ".xml") and XML root elements. Only plain names are accepted, so that no
// name can reach outside its folder: 1 to 64 characters of letters, digits,
// '_' and '-', starting with a letter or '_'.
bool IsPlainName(std::string_view name);

// Paths read from data files name files under Assets/ ("Assets/Music/a b.wav",
// "Assets\Font\x.png"): relative, starting with the Assets folder, with
// either separator, and no part that is empty or made of dots only, so that
// no path from a file can lead outside the data folders.
bool IsPlainAssetPath(std::string_view path);

// "<folder>/<name>.xml" for a plain name; nothing for any other name.
std::optional<std::filesystem::path> DataFilePath(std::string_view folder, std::string_view name);

}  // namespace kelvane
