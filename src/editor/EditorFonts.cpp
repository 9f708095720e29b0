/*
 * Fills ImGui's font atlas with a text font and merges the icon glyphs into it. The text font, or
 * ImGui's own as a fallback, has to be added first, because merging needs an earlier font to go
 * into.
 */
#include "editor/EditorFonts.h"

#include <imgui.h>

#include "base/Log.h"

namespace kelvane {
namespace {

constexpr float kTextSize = 14.0f;
constexpr float kIconSize = 12.0f;
// The icon font's glyphs, zero-ended as ImGui reads ranges.
constexpr ImWchar kIconRange[] = {0xf000, 0xf2e0, 0};

// In order of preference. The first path is relative, so it is found only when the program runs
// from the project's folder.
const std::vector<std::filesystem::path> kTextFonts = {
    "src/IMGUI/Vendor/OpenSans-SemiBold.ttf",
    "/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf"};
const std::vector<std::filesystem::path> kIconFonts = {
    "src/IMGUI/Vendor/fontawesome-webfont.ttf",
    "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf"};

}  // namespace

std::optional<std::filesystem::path> FirstExistingFile(
    const std::vector<std::filesystem::path>& candidates) {
    for (const auto& path : candidates) {
        std::error_code error;
        // With an error code the check returns false instead of throwing, so a path that cannot be
        // examined counts as missing.
        if (std::filesystem::is_regular_file(path, error)) {
            return path;
        }
    }
    return std::nullopt;
}

void LoadEditorFonts(ImGuiIO& io) {
    const auto text = FirstExistingFile(kTextFonts);
    if (text) {
        ImFontConfig config;
        config.OversampleH = 2;
        config.OversampleV = 2;
        config.GlyphExtraSpacing.x = 1.0f;
        io.Fonts->AddFontFromFileTTF(text->c_str(), kTextSize, &config);
    } else {
        Log()->warn("No editor text font was found; the editor uses ImGui's own font");
        io.Fonts->AddFontDefault();
    }
    const auto icons = FirstExistingFile(kIconFonts);
    if (!icons) {
        Log()->warn("No icon font was found; the editor shows no icons");
        return;
    }
    ImFontConfig config;
    config.MergeMode = true;
    config.PixelSnapH = true;
    // ImGui keeps the pointer to the glyph ranges and reads them when the atlas is built, so the
    // array must outlive this call.
    io.Fonts->AddFontFromFileTTF(icons->c_str(), kIconSize, &config, kIconRange);
}

}  // namespace kelvane
