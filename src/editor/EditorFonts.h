#pragma once

#include <filesystem>
#include <optional>
#include <vector>

struct ImGuiIO;

namespace kelvane {

// The first of the candidate files that exists.
std::optional<std::filesystem::path> FirstExistingFile(
    const std::vector<std::filesystem::path>& candidates);

// The text font with the icon font merged into it, each from the project's
// vendor folder or else the system's font packages; ImGui's own font (and no
// icons) when none is found, said once in the log.
void LoadEditorFonts(ImGuiIO& io);

}  // namespace kelvane
