#pragma once

#include <filesystem>
#include <string_view>

namespace kelvane::content {

// Writes a generated file at root/relative, creating its folders; the file is
// replaced in one step. Throws SourceError when it cannot.
void WriteOutput(const std::filesystem::path& root, const std::filesystem::path& relative,
                 std::string_view bytes);

// "Assets/Textures/a.png" -> "Assets\Textures\a.png", the form data files name
// textures by.
std::string TextureKey(std::string_view relativePath);

}  // namespace kelvane::content
